#include "platform/posix/posix_files.hpp"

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

namespace kalvenkuru {
namespace {

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool directory_exists(const std::string& path) {
    struct stat info {};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A save goes to the file a link points at, not over the link.
std::string target_of(const std::string& name) {
    struct stat info {};
    if (::lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        if (char* resolved = ::realpath(name.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return name;
}

class FileDescriptor {
public:
    explicit FileDescriptor(int fd) : fd_(fd) {}
    ~FileDescriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    FileDescriptor(const FileDescriptor&) = delete;
    FileDescriptor& operator=(const FileDescriptor&) = delete;
    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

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

bool write_all(int fd, const std::vector<std::uint8_t>& bytes, int& error) {
    std::size_t done = 0;
    while (done < bytes.size()) {
        const ssize_t put = ::write(fd, bytes.data() + done, bytes.size() - done);
        if (put < 0) {
            if (errno == EINTR) continue;
            error = errno;
            return false;
        }
        done += static_cast<std::size_t>(put);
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

PosixFiles::PosixFiles(std::string install_folder) : install_folder_(std::move(install_folder)) {}

std::optional<FileError> PosixFiles::read(const std::string& name, std::size_t limit,
                                          std::vector<std::uint8_t>& bytes) {
    // Without O_NONBLOCK a FIFO of this name would hold the game until a writer came.
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) {
        const int error = errno;
        if (error == ENOENT && directory_exists(directory_of(name))) return FileError::NotFound;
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
    return ::stat(name.c_str(), &info) == 0 && S_ISREG(info.st_mode);
}

std::optional<FileError> PosixFiles::update(const std::string& name, std::size_t minimum_length,
                                            std::span<const BytesAt> writes) {
    const std::string target = target_of(name);
    const std::string directory = directory_of(target);

    std::vector<std::uint8_t> bytes;
    mode_t mode = 0666 & ~[] {
        mode_t mask = ::umask(0);
        ::umask(mask);
        return mask;
    }();
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    struct stat info {};
    if (::stat(target.c_str(), &info) == 0) {
        if (!S_ISREG(info.st_mode)) return FileError::AccessDenied;
        // The new copy bypasses the old file's permissions, so check them here. A
        // file without write bits is read-only for everyone, as on the PC.
        if ((info.st_mode & 0222) == 0) return FileError::AccessDenied;
        if (::access(target.c_str(), W_OK) != 0) return file_error_of(errno);
        FileDescriptor old(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC));
        if (old.get() < 0) return file_error_of(errno);
        int error = 0;
        if (!read_all(old.get(), bytes, SIZE_MAX, error)) return file_error_of(error);
        mode = info.st_mode & 07777;
        owner = info.st_uid;
        group = info.st_gid;
    } else if (errno != ENOENT) {
        return file_error_of(errno);
    } else if (!directory_exists(directory)) {
        return FileError::PathNotFound;
    }

    std::size_t length = std::max(bytes.size(), minimum_length);
    for (const BytesAt& write : writes) length = std::max(length, write.offset + write.bytes.size());
    bytes.resize(length, 0);
    for (const BytesAt& write : writes) std::copy(write.bytes.begin(), write.bytes.end(), bytes.begin() + write.offset);

    std::string temporary = directory + "/.kalvenkuru-save-XXXXXX";
    FileDescriptor fresh(::mkstemp(temporary.data()));
    if (fresh.get() < 0) return file_error_of(errno);
    int error = 0;
    bool written = write_all(fresh.get(), bytes, error);
    if (written) {
        (void)::fchown(fresh.get(), owner, group);  // only root can give a file away; others keep their own
        if (::fchmod(fresh.get(), mode) != 0 || ::fsync(fresh.get()) != 0) {
            error = errno;
            written = false;
        }
    }
    if (::close(fresh.release()) != 0 && written) {
        error = errno;
        written = false;
    }
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return file_error_of(error);
    }
    FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) (void)::fsync(folder.get());
    return std::nullopt;
}

std::vector<std::string> PosixFiles::data_folders() {
    std::vector<std::string> folders{""};
    if (const std::string beside = program_folder(); !beside.empty()) {
        folders.push_back(beside);
        // Installed under another prefix than the one built for: bin/ and
        // share/kalvenkuru/ still lie side by side.
        folders.push_back((std::filesystem::path(beside).parent_path() / "share" / "kalvenkuru").string());
    }
    folders.push_back(install_folder_);
    return folders;
}

}  // namespace kalvenkuru
