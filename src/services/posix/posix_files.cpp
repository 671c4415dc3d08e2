#include "services/posix/posix_files.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <climits>
#include <cstdlib>
#include <filesystem>
#include <system_error>
#include <utility>

#include "services/posix/file_descriptor.hpp"
#include "services/posix/file_update.hpp"

namespace kalvenkuru {
namespace {

bool directory_exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// Reads up to `limit` bytes; the error is set when reading fails.
bool read_all(int fd, std::vector<std::uint8_t>& bytes, std::size_t limit, int& error) {
    std::uint8_t buffer[8192];
    while (bytes.size() < limit) {
        const ssize_t got = ::read(fd, buffer, std::min(sizeof buffer, limit - bytes.size()));
        if (got < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        if (got == 0) break;
        bytes.insert(bytes.end(), buffer, buffer + got);
    }
    return true;
}

std::string program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    if (error) return {};
    return program.parent_path().string();
}

}  // namespace

FileError file_error_of(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return FileError::PathNotFound;
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY:
            return FileError::AccessDenied;
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return FileError::DiskFull;
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return FileError::BadName;
        default:
            return FileError::DeviceError;
    }
}

PosixFiles::PosixFiles(std::string install_folder, std::string save_folder)
    : install_folder_(std::move(install_folder)), save_folder_(std::move(save_folder)) {}

std::string PosixFiles::located(const std::string& name) const {
    if (save_folder_.empty() || name.empty() || name.find('/') != std::string::npos) return name;
    return save_folder_ + "/" + name;
}

std::optional<FileError> PosixFiles::read(const std::string& typed_name, std::size_t limit,
                                          std::vector<std::uint8_t>& bytes) {
    const std::string name = located(typed_name);
    // Without O_NONBLOCK a FIFO of this name would hold the game until a writer came.
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT && directory_exists(directory_of(name))) return FileError::NotFound;
        // A socket cannot be opened at all; it is refused as any other special file.
        struct stat info {};
        if (::stat(name.c_str(), &info) == 0 && !S_ISREG(info.st_mode)) return FileError::AccessDenied;
        return file_error_of(error);
    }
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return file_error_of(errno);
    if (!S_ISREG(info.st_mode)) return FileError::AccessDenied;
    const int flags = ::fcntl(file.get(), F_GETFL);
    if (flags >= 0) (void)::fcntl(file.get(), F_SETFL, flags & ~O_NONBLOCK);
    std::vector<std::uint8_t> read_bytes;
    int error = 0;
    if (!read_all(file.get(), read_bytes, limit, error)) return file_error_of(error);
    bytes = std::move(read_bytes);
    return std::nullopt;
}

bool PosixFiles::is_file(const std::string& name) {
    struct stat info {};
    return ::stat(located(name).c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileError> PosixFiles::update(const std::string& name, std::size_t minimum_length,
                                            std::span<const BytesAt> writes) {
    return update_file(located(name), minimum_length, writes);
}

std::vector<std::string> PosixFiles::data_folders() {
    // With a save folder, bare names are the player's saves: the current
    // folder is named, so that pictures are still looked for there.
    std::vector<std::string> folders{save_folder_.empty() ? "" : "."};
    if (const std::string beside = program_folder(); !beside.empty()) {
        folders.push_back(beside);
        // Installed under another prefix than the one built for (or unpacked
        // in a scratch root): the program's and the pictures' folders still
        // lie as the install put them.
        folders.push_back((std::filesystem::path(beside) / KALVENKURU_DATA_FROM_PROGRAM).lexically_normal().string());
    }
    folders.push_back(install_folder_);
    return folders;
}

}  // namespace kalvenkuru
