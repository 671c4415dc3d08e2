/*
 * Stores the game state as 32-bit floats, one at the start of each slot's fixed-length record, and
 * reads it back, using POSIX file calls. Writing starts from the old file's bytes, changes only
 * the slots' values, and puts the result in a temporary file that is synced and then renamed over
 * the target. A failure up to the rename leaves the old file as it was. Both directions return the
 * words of an error, or nothing on success.
 */
#include "state/save_file.hpp"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <bit>
#include <cerrno>
#include <climits>
#include <cstdint>
#include <cstdlib>
#include <utility>
#include <vector>

namespace kalvenkuru {
namespace {

std::string error_words(int error) {
    switch (error) {
        case ENOENT:
        case ENOTDIR:
            return "Path not found";
        case EACCES:
        case EPERM:
        case EROFS:
        case EISDIR:
        case ETXTBSY:
        case EBUSY:
            return "Path/File access error";
        case ENOSPC:
        case EDQUOT:
        case EFBIG:
            return "Disk full";
        case ENAMETOOLONG:
        case EINVAL:
        case EILSEQ:
            return "Bad file name";
        default:
            return "Device I/O error";
    }
}

// "peli" gives ".", "/peli" gives "/" and "a/peli" gives "a".
std::string directory_of(const std::string& path) {
    const auto slash = path.rfind('/');
    if (slash == std::string::npos) return ".";
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

bool directory_exists(const std::string& path) {
    struct stat info{};
    return ::stat(path.c_str(), &info) == 0 && S_ISDIR(info.st_mode);
}

// A save goes to the file a link points at, not over the link.
std::string target_of(const std::string& name) {
    struct stat info{};
    if (::lstat(name.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) {
        // With a null second argument realpath allocates the result, so it is copied and freed
        // here.
        if (char* resolved = ::realpath(name.c_str(), nullptr)) {
            std::string target = resolved;
            std::free(resolved);
            return target;
        }
    }
    return name;
}

// Owns a descriptor and closes it on every way out of a function. A negative one, from a failed
// open, is left alone; release() leaves -1 behind, so the descriptor is not closed twice.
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
            // A signal came before any byte was read; the read is simply tried again.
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
        // A write may take fewer bytes than asked, so the next one goes on from `done`.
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

// Stores the low byte first whatever the machine's own order: 1.0 is 0x3F800000 and becomes 00 00
// 80 3F. The range is not checked, so the four bytes must already exist.
void put_value(std::vector<std::uint8_t>& bytes, std::size_t at, float value) {
    const auto bits = std::bit_cast<std::uint32_t>(value);
    for (int i = 0; i < 4; ++i) bytes[at + i] = static_cast<std::uint8_t>(bits >> (8 * i));
}

float get_value(const std::vector<std::uint8_t>& bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (int i = 0; i < 4; ++i) bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    return std::bit_cast<float>(bits);
}

// Slots count from 1: slot 1 lies at 0 and slot 3 at twice SAVE_RECORD_LENGTH.
std::size_t value_offset(int slot) { return static_cast<std::size_t>(slot - 1) * SAVE_RECORD_LENGTH; }

}  // namespace

std::optional<std::string> write_save_file(const std::string& name, const GameState& state) {
    const std::string target = target_of(name);
    const std::string directory = directory_of(target);

    std::vector<std::uint8_t> bytes;
    // The mask can only be read by setting it, so it is put back at once. A new save gets the
    // usual mode, 0644 under a mask of 022, in place of the private one mkstemp gives.
    mode_t mode = 0666 & ~[] { mode_t mask = ::umask(0); ::umask(mask); return mask; }();
    uid_t owner = ::geteuid();
    gid_t group = ::getegid();
    struct stat info{};
    if (::stat(target.c_str(), &info) == 0) {
        // The rename would otherwise put a plain file where a device or a pipe was.
        if (!S_ISREG(info.st_mode)) return "Path/File access error";
        // The new copy bypasses the old file's permissions, so check them here. A
        // file without write bits is read-only for everyone, as on the PC.
        if ((info.st_mode & 0222) == 0) return "Path/File access error";
        if (::access(target.c_str(), W_OK) != 0) return error_words(errno);
        FileDescriptor old(::open(target.c_str(), O_RDONLY | O_CLOEXEC));
        if (old.get() < 0) return error_words(errno);
        int error = 0;
        // The whole old file is read, so that bytes between and after the slots' values pass into
        // the new copy unchanged.
        if (!read_all(old.get(), bytes, SIZE_MAX, error)) return error_words(error);
        mode = info.st_mode & 07777;
        owner = info.st_uid;
        group = info.st_gid;
    } else if (errno != ENOENT) {
        return error_words(errno);
    } else if (!directory_exists(directory)) {
        return "Path not found";
    }

    // Must come before put_value. A new or short file is filled up with zeros; a longer one keeps
    // its length.
    if (bytes.size() < SAVE_FILE_MINIMUM) bytes.resize(SAVE_FILE_MINIMUM, 0);
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) put_value(bytes, value_offset(slot), state.*SLOTS[slot - 1]);

    // In the target's own folder, because a rename cannot cross file systems. mkstemp writes the
    // real name over the X's, and the rename uses it from there.
    std::string temporary = directory + "/.kalvenkuru-save-XXXXXX";
    FileDescriptor fresh(::mkstemp(temporary.data()));
    if (fresh.get() < 0) return error_words(errno);
    int error = 0;
    bool written = write_all(fresh.get(), bytes, error);
    if (written) {
        (void)::fchown(fresh.get(), owner, group);  // only root can give a file away; others keep their own
        // The mode is set after the owner, since a change of owner can clear mode bits. The sync
        // comes before the rename, so that the save's name does not lead to data not yet on the
        // disk.
        if (::fchmod(fresh.get(), mode) != 0 || ::fsync(fresh.get()) != 0) {
            error = errno;
            written = false;
        }
    }
    // Some file systems report a failed write only at the close. An earlier error is kept, not
    // replaced by this one.
    if (::close(fresh.release()) != 0 && written) {
        error = errno;
        written = false;
    }
    // The rename swaps the files in one step: another program opening the name gets the whole old
    // save or the whole new one.
    if (written && ::rename(temporary.c_str(), target.c_str()) != 0) {
        error = errno;
        written = false;
    }
    if (!written) {
        ::unlink(temporary.c_str());
        return error_words(error);
    }
    // Makes the rename itself last through a power cut. A failure here is not reported, as the new
    // save is already in place.
    FileDescriptor folder(::open(directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (folder.get() >= 0) (void)::fsync(folder.get());
    return std::nullopt;
}

std::optional<std::string> read_save_file(const std::string& name, GameState& state) {
    FileDescriptor file(::open(name.c_str(), O_RDONLY | O_CLOEXEC));
    if (file.get() < 0) {
        // Kept because directory_exists can change errno. ENOENT may mean a missing file or a
        // missing folder, and the test tells them apart.
        const int error = errno;
        if (error == ENOENT && directory_exists(directory_of(name))) return "File not found";
        return error_words(error);
    }
    std::vector<std::uint8_t> bytes;
    int error = 0;
    // Opening a folder for reading succeeds, so it is refused here, by the EISDIR of the first
    // read.
    if (!read_all(file.get(), bytes, SAVE_FILE_MINIMUM, error)) return error_words(error);
    // A short file is no error: its missing slots read as 0. The state is changed only after the
    // reading has succeeded.
    bytes.resize(SAVE_FILE_MINIMUM, 0);
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) state.*SLOTS[slot - 1] = get_value(bytes, value_offset(slot));
    return std::nullopt;
}

}  // namespace kalvenkuru
