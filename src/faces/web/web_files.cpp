/*
 * Carries the game's file calls to the page through the bridge; reads, updates and the test for a
 * file each suspend the module until the page answers.
 */
#include "faces/web/web_files.hpp"

#include "faces/web/page_bridge.hpp"

namespace kalvenkuru {

std::optional<FileError> WebFiles::read(const std::string& name, std::size_t limit, std::vector<std::uint8_t>& bytes) {
    const int length = page::file_read(name.c_str(), static_cast<double>(limit));
    // Lengths are 0 or more, so an empty file is a success; -1 - error undoes the page's code, -2
    // being the FileError numbered 1.
    if (length < 0) return static_cast<FileError>(-1 - length);
    bytes.resize(static_cast<std::size_t>(length));
    page::take_read(bytes.data());
    return std::nullopt;
}

bool WebFiles::is_file(const std::string& name) { return page::file_exists(name.c_str()); }

std::optional<FileError> WebFiles::update(const std::string& name, std::size_t minimum_length,
                                          std::span<const BytesAt> writes) {
    return page::error_of(page::file_update(name.c_str(), static_cast<double>(minimum_length), page::packed(writes)));
}

std::vector<std::string> WebFiles::data_folders() { return {"data"}; }

}  // namespace kalvenkuru
