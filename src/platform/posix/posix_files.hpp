// The game's files on a POSIX file system, named as the player typed them,
// relative to the current directory.
#pragma once

#include "platform/files.hpp"

namespace kalvenkuru {

class PosixFiles : public Files {
public:
    // `install_folder` is where an installed game keeps its pictures.
    explicit PosixFiles(std::string install_folder);

    std::optional<FileError> read(const std::string& name, std::size_t limit,
                                  std::vector<std::uint8_t>& bytes) override;
    bool is_file(const std::string& name) override;
    std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                    std::span<const BytesAt> writes) override;
    // The current folder, the program's own folder, share/kalvenkuru beside
    // its bin/ folder, then the install folder.
    std::vector<std::string> data_folders() override;

private:
    std::string install_folder_;
};

// The error of an errno value.
FileError file_error_of(int error);

}  // namespace kalvenkuru
