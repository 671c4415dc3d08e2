// The game's files on a POSIX file system, named as the player typed them,
// relative to the current directory; bare names (no folder in them) in the
// save folder instead, when there is one.
#pragma once

#include "pc/files.hpp"

namespace kalvenkuru {

class PosixFiles : public Files {
public:
    // `install_folder` is where an installed game keeps its pictures;
    // `save_folder`, when not empty, where bare names are saved and loaded.
    explicit PosixFiles(std::string install_folder, std::string save_folder = {});

    std::optional<FileError> read(const std::string& name, std::size_t limit,
                                  std::vector<std::uint8_t>& bytes) override;
    bool is_file(const std::string& name) override;
    std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                    std::span<const BytesAt> writes) override;
    // The current folder, the program's own folder, share/kalvenkuru beside
    // its bin/ folder, then the install folder.
    std::vector<std::string> data_folders() override;

private:
    std::string located(const std::string& name) const;

    std::string install_folder_;
    std::string save_folder_;
};

// The error of an errno value.
FileError file_error_of(int error);

}  // namespace kalvenkuru
