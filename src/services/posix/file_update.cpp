#include "services/posix/file_update.hpp"

#include <dirent.h>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <string>
#include <vector>

#include "services/posix/file_descriptor.hpp"
#include "services/posix/posix_files.hpp"

namespace kalvenkuru {
namespace {

constexpr std::size_t CHUNK = 1 << 16;

// What a failed step leaves: the errno value, or 0 for success.
using Status = int;

// Follows symbolic links to the name a save writes; a dangling link gives the
// name its target is to be created under.
Status final_name(const std::string& name, std::string& target) {
    target = name;
    for (int hops = 0; hops < 40; ++hops) {
        struct stat info {};
        if (::lstat(target.c_str(), &info) != 0 || !S_ISLNK(info.st_mode)) return 0;
        std::string link(static_cast<std::size_t>(info.st_size > 0 ? info.st_size : 4095) + 1, '\0');
        const ssize_t length = ::readlink(target.c_str(), link.data(), link.size());
        if (length < 0) return errno;
        if (static_cast<std::size_t>(length) >= link.size()) return ENAMETOOLONG;
        link.resize(static_cast<std::size_t>(length));
        target = link.front() == '/' ? link : directory_of(target) + "/" + link;
    }
    return ELOOP;
}

Status read_at(int fd, char* bytes, std::size_t count, off_t at, std::size_t& got) {
    for (;;) {
        const ssize_t n = ::pread(fd, bytes, count, at);
        if (n >= 0) {
            got = static_cast<std::size_t>(n);
            return 0;
        }
        if (errno != EINTR) return errno;
    }
}

Status write_at(int fd, const char* bytes, std::size_t count, off_t at) {
    while (count > 0) {
        const ssize_t n = ::pwrite(fd, bytes, count, at);
        if (n < 0 && errno == EINTR) continue;
        if (n < 0) return errno;
        bytes += n;
        count -= static_cast<std::size_t>(n);
        at += n;
    }
    return 0;
}

// Copies the first `size` bytes in chunks, leaving the holes (and any chunk
// of zeros) unwritten so the copy stays as sparse as the file.
Status copy_sparse(int from, int to, off_t size) {
    std::vector<char> chunk(CHUNK);
    for (off_t at = 0; at < size;) {
        off_t data = ::lseek(from, at, SEEK_DATA);
        if (data < 0 && errno == ENXIO) break;  // the rest is a hole
        if (data < 0) data = at;                // no hole finding here: read it all
        off_t hole = ::lseek(from, data, SEEK_HOLE);
        if (hole < 0 || hole > size) hole = size;
        for (off_t position = data; position < hole;) {
            std::size_t got = 0;
            if (Status error = read_at(from, chunk.data(), std::min<off_t>(CHUNK, hole - position), position, got))
                return error;
            if (got == 0) return 0;  // the file shrank meanwhile
            if (std::any_of(chunk.begin(), chunk.begin() + static_cast<std::ptrdiff_t>(got), [](char c) { return c; }))
                if (Status error = write_at(to, chunk.data(), got, position)) return error;
            position += static_cast<off_t>(got);
        }
        at = hole;
    }
    return 0;
}

// The values written over the bytes they replace: the span from the first
// written byte to the last, read from `fd`, with the writes in place.
struct Patch {
    std::size_t offset = 0;
    std::vector<char> bytes;
};

Status prepare_patch(int fd, std::span<const BytesAt> writes, Patch& patch) {
    if (writes.empty()) return 0;
    std::size_t first = SIZE_MAX, last = 0;
    for (const BytesAt& write : writes) {
        first = std::min(first, write.offset);
        last = std::max(last, write.offset + write.bytes.size());
    }
    patch.offset = first;
    patch.bytes.assign(last - first, 0);
    std::size_t got = 0;
    if (Status error = read_at(fd, patch.bytes.data(), patch.bytes.size(), static_cast<off_t>(first), got))
        return error;
    for (const BytesAt& write : writes)
        std::copy(write.bytes.begin(), write.bytes.end(), patch.bytes.begin() + (write.offset - first));
    return 0;
}

Status apply(int fd, off_t old_length, std::size_t length, std::span<const BytesAt> writes) {
    Patch patch;
    if (Status error = prepare_patch(fd, writes, patch)) return error;
    if (old_length < static_cast<off_t>(length) && ::ftruncate(fd, static_cast<off_t>(length)) != 0) return errno;
    if (Status error = write_at(fd, patch.bytes.data(), patch.bytes.size(), static_cast<off_t>(patch.offset)))
        return error;
    return ::fsync(fd) != 0 ? errno : 0;
}

std::size_t new_length(off_t old_length, std::size_t minimum_length, std::span<const BytesAt> writes) {
    std::size_t length = std::max(static_cast<std::size_t>(old_length), minimum_length);
    for (const BytesAt& write : writes) length = std::max(length, write.offset + write.bytes.size());
    return length;
}

// Whether a name is of the exact form the game gives its temporary files:
// the prefix, a process number, '-', and either six letters and digits
// (mkstemp's) or a number (an unnamed file given a name). A player's own
// file that merely begins the same way is not one.
bool is_temporary_name(std::string_view name, long& pid) {
    if (!name.starts_with(TEMPORARY_PREFIX)) return false;
    name.remove_prefix(TEMPORARY_PREFIX.size());
    const auto is_digit = [](char c) { return c >= '0' && c <= '9'; };
    const auto is_alnum = [&](char c) { return is_digit(c) || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); };
    const std::size_t dash = name.find('-');
    if (dash == 0 || dash == std::string_view::npos || dash > 10) return false;
    const std::string_view number = name.substr(0, dash), rest = name.substr(dash + 1);
    if (!std::all_of(number.begin(), number.end(), is_digit) || number.front() == '0') return false;
    const bool from_mkstemp = rest.size() == 6 && std::all_of(rest.begin(), rest.end(), is_alnum);
    const bool numbered = !rest.empty() && rest.size() <= 3 && std::all_of(rest.begin(), rest.end(), is_digit);
    if (!from_mkstemp && !numbered) return false;
    pid = std::strtol(std::string(number).c_str(), nullptr, 10);
    return true;
}

// Removes temporary files that a game killed while saving left in this folder.
void remove_stale_temporaries(const std::string& directory) {
    DIR* folder = ::opendir(directory.c_str());
    if (folder == nullptr) return;
    while (const dirent* entry = ::readdir(folder)) {
        long pid = 0;
        if (!is_temporary_name(entry->d_name, pid)) continue;
        if (pid == ::getpid() || (::kill(static_cast<pid_t>(pid), 0) != 0 && errno == ESRCH))
            (void)::unlinkat(::dirfd(folder), entry->d_name, 0);
    }
    ::closedir(folder);
}

struct Temporary {
    FileDescriptor fd;
    std::string name;  // empty while it has none
};

Status make_temporary(const std::string& directory, mode_t mode, Temporary& temporary) {
    temporary.fd = FileDescriptor(::open(directory.c_str(), O_TMPFILE | O_RDWR | O_CLOEXEC, mode));
    if (temporary.fd.get() >= 0) return 0;
    if (errno != EOPNOTSUPP && errno != EISDIR && errno != EINVAL) return errno;
    // No unnamed files here: a name of the game's own pattern, removed by the
    // next save should this game be killed before it is renamed.
    temporary.name = directory + "/" + std::string(TEMPORARY_PREFIX) + std::to_string(::getpid()) + "-XXXXXX";
    temporary.fd = FileDescriptor(::mkstemp(temporary.name.data()));
    if (temporary.fd.get() < 0) {
        temporary.name.clear();
        return errno;
    }
    return 0;
}

// Gives an unnamed temporary file a name: `wanted` if nothing has it, else one
// of the game's pattern beside it.
Status name_temporary(Temporary& temporary, const std::string& directory, const std::string& wanted, bool& at_wanted) {
    const std::string self = "/proc/self/fd/" + std::to_string(temporary.fd.get());
    at_wanted = false;
    if (!temporary.name.empty()) return 0;
    if (!wanted.empty()) {
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, wanted.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            at_wanted = true;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    for (int attempt = 0; attempt < 100; ++attempt) {
        const std::string name = directory + "/" + std::string(TEMPORARY_PREFIX) + std::to_string(::getpid()) + "-" +
                                 std::to_string(attempt);
        if (::linkat(AT_FDCWD, self.c_str(), AT_FDCWD, name.c_str(), AT_SYMLINK_FOLLOW) == 0) {
            temporary.name = name;
            return 0;
        }
        if (errno != EEXIST) return errno;
    }
    return EEXIST;
}

void sync_folder(const std::string& directory) {
    FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) (void)::fsync(folder.get());
}

// The whole new file beside the old, then in its place. EXDEV asks for the
// file to be written in place instead.
Status replace(const std::string& target, const std::string& directory, const struct stat* old,
               std::size_t minimum_length, std::span<const BytesAt> writes, mode_t new_mode = 0666) {
    const mode_t mode = old ? (old->st_mode & 07777) : new_mode;  // umask applies to a new file
    Temporary temporary;
    if (Status error = make_temporary(directory, old ? 0600 : mode, temporary))
        return old && (error == EACCES || error == EPERM) ? EXDEV : error;
    auto discard = [&](Status error) {
        if (!temporary.name.empty()) ::unlink(temporary.name.c_str());
        return error;
    };
    off_t old_length = 0;
    if (old) {
        if (::fchown(temporary.fd.get(), old->st_uid, old->st_gid) != 0) return discard(EXDEV);
        FileDescriptor from(::open(target.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
        if (from.get() < 0) return discard(errno);
        old_length = old->st_size;
        if (Status error = copy_sparse(from.get(), temporary.fd.get(), old_length)) return discard(error);
        if (::ftruncate(temporary.fd.get(), old_length) != 0) return discard(errno);
        if (::fchmod(temporary.fd.get(), mode) != 0) return discard(errno);
    }
    if (Status error = apply(temporary.fd.get(), old_length, new_length(old_length, minimum_length, writes), writes))
        return discard(error);
    bool at_target = false;
    if (Status error = name_temporary(temporary, directory, old ? std::string() : target, at_target))
        return discard(error);
    if (!at_target && ::rename(temporary.name.c_str(), target.c_str()) != 0) return discard(errno);
    sync_folder(directory);
    return 0;
}

Status write_in_place(const std::string& target, std::size_t minimum_length, std::span<const BytesAt> writes) {
    FileDescriptor file(::open(target.c_str(), O_RDWR | O_NONBLOCK | O_CLOEXEC | O_NOCTTY));
    if (file.get() < 0) return errno;
    struct stat info {};
    if (::fstat(file.get(), &info) != 0) return errno;
    if (!S_ISREG(info.st_mode)) return EACCES;
    return apply(file.get(), info.st_size, new_length(info.st_size, minimum_length, writes), writes);
}

}  // namespace

std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::optional<FileError> update_file(const std::string& name, std::size_t minimum_length,
                                     std::span<const BytesAt> writes) {
    std::string target;
    if (Status error = final_name(name, target)) return file_error_of(error);
    const std::string directory = directory_of(target);

    struct stat info {};
    const bool exists = ::stat(target.c_str(), &info) == 0;
    if (!exists && errno != ENOENT) return file_error_of(errno);
    if (exists) {
        if (!S_ISREG(info.st_mode)) return FileError::AccessDenied;
        // A file without write bits is read-only for everyone, as on the PC.
        if ((info.st_mode & 0222) == 0) return FileError::AccessDenied;
        if (::access(target.c_str(), W_OK) != 0) return file_error_of(errno);
    } else {
        struct stat folder {};
        if (::stat(directory.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return FileError::PathNotFound;
    }

    remove_stale_temporaries(directory);
    const bool in_place = exists && (info.st_nlink > 1 || ::access(directory.c_str(), W_OK | X_OK) != 0);
    Status error = in_place ? EXDEV : replace(target, directory, exists ? &info : nullptr, minimum_length, writes);
    if (error == EXDEV) error = write_in_place(target, minimum_length, writes);
    return error ? std::optional(file_error_of(error)) : std::nullopt;
}

std::optional<FileError> replace_file(const std::string& name, std::size_t length, std::span<const BytesAt> writes) {
    const std::string directory = directory_of(name);
    struct stat folder {};
    if (::stat(directory.c_str(), &folder) != 0 || !S_ISDIR(folder.st_mode)) return FileError::PathNotFound;
    remove_stale_temporaries(directory);
    // Never named the file's old contents, nor what a link there points at:
    // the new file is made beside it and renamed over the name itself.
    if (Status error = replace(name, directory, nullptr, length, writes, 0600)) return file_error_of(error);
    return std::nullopt;
}

}  // namespace kalvenkuru
