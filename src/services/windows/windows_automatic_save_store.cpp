/*
 * Keeps one automatic save under a fixed name in the folder given at construction, going through
 * WindowsFiles to read and replace_file to write. Nothing of the save is held in memory between
 * calls. With an empty folder the disk is left alone: reading finds nothing, writing fails and
 * removing succeeds.
 */
#include "services/windows/windows_automatic_save_store.hpp"

#include <windows.h>

#include <utility>

#include "services/windows/file_replace.hpp"
#include "services/windows/user_folders.hpp"
#include "services/windows/wide_text.hpp"
#include "services/windows/windows_files.hpp"

namespace kalvenkuru {
namespace {

constexpr const char* FILE_NAME = "automatic-save";
// The save is 4,100 bytes; a file in its place far longer is not one.
constexpr std::size_t READ_LIMIT = 1 << 16;

}  // namespace

WindowsAutomaticSaveStore::WindowsAutomaticSaveStore(std::string folder) : folder_(std::move(folder)) {}

std::string WindowsAutomaticSaveStore::place() const {
    return folder_.empty() ? "no application-data folder: LOCALAPPDATA is not set" : folder_ + "\\" + FILE_NAME;
}

std::optional<FileError> WindowsAutomaticSaveStore::read(std::vector<std::uint8_t>& bytes) {
    if (folder_.empty()) return FileError::NotFound;
    WindowsFiles files{""};
    // A longer file comes back cut to the first 65,536 bytes, without an error.
    const std::optional<FileError> error = files.read(place(), READ_LIMIT, bytes);
    if (error == FileError::PathNotFound) return FileError::NotFound;  // no folder yet: nothing saved
    return error;
}

std::optional<FileError> WindowsAutomaticSaveStore::write(std::size_t length, std::span<const BytesAt> writes) {
    if (folder_.empty()) return FileError::PathNotFound;
    // The folder may be missing before the first write; one that already exists is no error.
    if (const auto error = make_folders(folder_)) return error;
    const std::optional<std::wstring> name = wide_of(place());
    if (!name) return FileError::BadName;
    return replace_file(*name, length, writes);
}

std::optional<FileError> WindowsAutomaticSaveStore::remove() {
    if (folder_.empty()) return std::nullopt;
    const std::optional<std::wstring> name = wide_of(place());
    if (!name) return std::nullopt;
    // A file or folder already gone counts as removed, so a second call succeeds too.
    if (!DeleteFileW(name->c_str()) && GetLastError() != ERROR_FILE_NOT_FOUND && GetLastError() != ERROR_PATH_NOT_FOUND)
        return file_error_of(GetLastError());
    return std::nullopt;
}

}  // namespace kalvenkuru
