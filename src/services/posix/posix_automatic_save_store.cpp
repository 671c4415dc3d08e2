/*
 * Keeps one save file in a state folder, guarded by a lock on the folder itself that is taken in
 * the constructor and held as long as the object lives. When another process has the lock, reading
 * finds nothing, while writing, removing and setting aside report success without touching the
 * disk. Writes go through replace_file(), so a failed one leaves the earlier save in place.
 */
#include "services/posix/posix_automatic_save_store.hpp"

#include <fcntl.h>
#include <pwd.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <utility>

#include "services/posix/file_update.hpp"
#include "services/posix/posix_files.hpp"

namespace kalvenkuru {
namespace {

constexpr const char* FILE_NAME = "automatic-save";
constexpr const char* SET_ASIDE_NAME = "automatic-save.bad";
// The save is 4,100 bytes; a file in its place far longer is not one.
constexpr std::size_t READ_LIMIT = 1 << 16;

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

// Makes each missing folder of the path, readable by the user alone, as
// state folders are; folders already there keep their permissions.
std::optional<FileError> make_folders(const std::string& path) {
    // Searching from 1 skips the root slash: "/a/b" makes "/a", then at npos the whole "/a/b", and
    // stops.
    for (std::size_t slash = path.find('/', 1);; slash = path.find('/', slash + 1)) {
        const std::string part = path.substr(0, slash);
        if (::mkdir(part.c_str(), 0700) != 0 && errno != EEXIST) return file_error_of(errno);
        if (slash == std::string::npos) return std::nullopt;
    }
}

}  // namespace

PosixAutomaticSaveStore::PosixAutomaticSaveStore(std::string folder) : folder_(std::move(folder)) {
    // Without a folder to lock there is no save to share either: writes fail
    // on their own and are told as such.
    if (folder_.empty() || make_folders(folder_)) return;
    lock_ = FileDescriptor(::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC));
    if (lock_.get() < 0) return;
    // LOCK_NB makes a second game go on at once instead of waiting for the first to end.
    while (::flock(lock_.get(), LOCK_EX | LOCK_NB) != 0) {
        if (errno == EINTR) continue;
        // Only EWOULDBLOCK means another holder; after any other failure the store still reads and
        // writes, without a lock.
        held_elsewhere_ = errno == EWOULDBLOCK;
        lock_ = FileDescriptor();
        return;
    }
}

std::string PosixAutomaticSaveStore::place() const {
    return folder_.empty() ? "no state folder: neither XDG_STATE_HOME nor HOME is set" : folder_ + "/" + FILE_NAME;
}

std::optional<FileError> PosixAutomaticSaveStore::read(std::vector<std::uint8_t>& bytes) {
    if (folder_.empty() || held_elsewhere_) return FileError::NotFound;
    // With no save folder given, PosixFiles uses the path from place() as it stands.
    PosixFiles files{""};
    const std::optional<FileError> error = files.read(place(), READ_LIMIT, bytes);
    if (error == FileError::PathNotFound) return FileError::NotFound;  // no folder yet: nothing saved
    return error;
}

std::optional<FileError> PosixAutomaticSaveStore::write(std::size_t length, std::span<const BytesAt> writes) {
    if (folder_.empty()) return FileError::PathNotFound;
    if (held_elsewhere_) return std::nullopt;
    // Made again at each write, as the folder may have been deleted since the constructor ran.
    if (const auto error = make_folders(folder_)) return error;
    return replace_file(place(), length, writes);
}

std::optional<FileError> PosixAutomaticSaveStore::remove() {
    if (folder_.empty() || held_elsewhere_) return std::nullopt;
    // A save that is already missing counts as removed.
    if (::unlink(place().c_str()) != 0 && errno != ENOENT && errno != ENOTDIR) return file_error_of(errno);
    return std::nullopt;
}

std::string PosixAutomaticSaveStore::set_aside_place() const { return folder_ + "/" + SET_ASIDE_NAME; }

std::optional<FileError> PosixAutomaticSaveStore::set_aside() {
    if (folder_.empty() || held_elsewhere_) return std::nullopt;
    // rename() replaces a file set aside earlier, so only the latest is kept.
    if (::rename(place().c_str(), set_aside_place().c_str()) != 0 && errno != ENOENT) return file_error_of(errno);
    return std::nullopt;
}

std::string state_folder_from(const char* xdg_state_home, const char* home) {
    if (is_absolute(xdg_state_home)) return std::string(xdg_state_home) + "/kalvenkuru";
    if (is_absolute(home)) return std::string(home) + "/.local/state/kalvenkuru";
    return {};
}

std::string state_folder() {
    const char* home = std::getenv("HOME");
    // The user database is asked only when HOME is unset or relative.
    if (!is_absolute(home)) {
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return state_folder_from(std::getenv("XDG_STATE_HOME"), home);
}

}  // namespace kalvenkuru
