// The game's files in the browser: saves are kept in the page's IndexedDB
// under the name the player typed, in the same bytes as a save on disk; the
// pictures are read from the site's data/ folder. The browser's storage has
// no folders, so a save name with a slash is a path that is not there.
#pragma once

#include "pc/files.hpp"

namespace kalvenkuru {

class WebFiles : public Files {
public:
    std::optional<FileError> read(const std::string& name, std::size_t limit,
                                  std::vector<std::uint8_t>& bytes) override;
    bool is_file(const std::string& name) override;
    std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                    std::span<const BytesAt> writes) override;
    std::vector<std::string> data_folders() override;
};

}  // namespace kalvenkuru
