/*
 * Turns names typed by the player into UTF-16 paths, and reads, tests and updates the files they
 * lead to. Reading, testing and updating all go through windows_name first, and touch no file if
 * it refuses the name. It also puts a bare name into the saves folder, which update makes when it
 * is missing before handing the path to replace_file. Windows error numbers come back as the few
 * FileError values.
 */
#include "services/windows/windows_files.hpp"

#include <windows.h>

#include <algorithm>
#include <array>
#include <utility>

#include "services/windows/file_replace.hpp"
#include "services/windows/wide_text.hpp"

namespace kalvenkuru {
namespace {

bool is_separator(wchar_t c) { return c == L'\\' || c == L'/'; }

// No folder in it at all, not even a drive's ("C:name").
bool is_bare(const std::wstring& name) {
    return std::none_of(name.begin(), name.end(), is_separator) && !(name.size() >= 2 && name[1] == L':');
}

// CON, PRN, AUX, NUL, COM1-9 and LPT1-9 (and the superscript ¹²³ forms),
// CONIN$ and CONOUT$ name devices in every folder and with any extension.
bool is_device_name(const std::wstring& path) {
    // The colon counts as a separator here, so that "C:nul" is judged by "nul".
    const auto separator = path.find_last_of(L"\\/:");
    std::wstring base = path.substr(separator == std::wstring::npos ? 0 : separator + 1);
    // Cut at the first dot, not the last: "nul.tar.gz" leaves "nul". Trailing spaces go next, so
    // "com1 .txt" ends as "COM1" after the capitals below.
    base = base.substr(0, base.find(L'.'));
    while (!base.empty() && base.back() == L' ') base.pop_back();
    for (wchar_t& c : base)
        if (c >= L'a' && c <= L'z') c = static_cast<wchar_t>(c - L'a' + L'A');
    static const std::array<std::wstring_view, 6> names = {L"CON", L"PRN", L"AUX", L"NUL", L"CONIN$", L"CONOUT$"};
    if (std::find(names.begin(), names.end(), base) != names.end()) return true;
    // Exactly four characters: "COM" and "COM10" are ordinary names.
    if (base.size() != 4 || !(base.starts_with(L"COM") || base.starts_with(L"LPT"))) return false;
    const wchar_t number = base[3];
    return (number >= L'1' && number <= L'9') || number == L'\u00b9' || number == L'\u00b2' || number == L'\u00b3';
}

bool has_bad_character(const std::wstring& name) {
    for (std::size_t i = 0; i < name.size(); ++i) {
        const wchar_t c = name[i];
        // Codes below 32 include the zero character, which would end the name early where c_str()
        // is passed to Windows.
        if (c < 32 || c == L'<' || c == L'>' || c == L'"' || c == L'|' || c == L'?' || c == L'*') return true;
        // A colon only after a drive letter: elsewhere it names a file's stream.
        if (c == L':' && !(i == 1 && ((name[0] | 0x20) >= L'a' && (name[0] | 0x20) <= L'z'))) return true;
    }
    return false;
}

std::string program_folder() {
    std::wstring path(MAX_PATH, L'\0');
    for (;;) {
        const DWORD length = GetModuleFileNameW(nullptr, path.data(), static_cast<DWORD>(path.size()));
        if (length == 0) return {};
        // A path that does not fit is cut and the buffer's full size returned, so only a smaller
        // length means a whole path. Otherwise the buffer doubles, from 260 to 520 and on, and the
        // call is made again.
        if (length < path.size()) {
            path.resize(length);
            break;
        }
        path.resize(path.size() * 2);
    }
    return utf8_of(folder_of(path));
}

}  // namespace

// Numbers not listed become DeviceError. Callers must fetch the number before another Windows call
// can replace it.
FileError file_error_of(unsigned long error) {
    switch (error) {
        case ERROR_FILE_NOT_FOUND:
            return FileError::NotFound;
        case ERROR_PATH_NOT_FOUND:
        case ERROR_INVALID_DRIVE:
        case ERROR_BAD_NETPATH:
        case ERROR_BAD_NET_NAME:
            return FileError::PathNotFound;
        case ERROR_ACCESS_DENIED:
        case ERROR_SHARING_VIOLATION:
        case ERROR_LOCK_VIOLATION:
        case ERROR_WRITE_PROTECT:
        case ERROR_CURRENT_DIRECTORY:
            return FileError::AccessDenied;
        case ERROR_DISK_FULL:
        case ERROR_HANDLE_DISK_FULL:
            return FileError::DiskFull;
        case ERROR_INVALID_NAME:
        case ERROR_BAD_PATHNAME:
        case ERROR_FILENAME_EXCED_RANGE:
        case ERROR_DIRECTORY:
            return FileError::BadName;
        default:
            return FileError::DeviceError;
    }
}

WindowsFiles::WindowsFiles(std::string saves_folder) : saves_folder_(std::move(saves_folder)) {}

// Sets `wide` only on success. The checks see the name as typed, before the saves folder is joined
// to it.
std::optional<FileError> WindowsFiles::windows_name(const std::string& name, std::wstring& wide) const {
    std::optional<std::wstring> converted = wide_of(name);
    if (!converted || converted->empty() || has_bad_character(*converted)) return FileError::BadName;
    // \\.\ and \\?\ lead to devices and around the name checks.
    if (converted->size() >= 4 && is_separator((*converted)[0]) && is_separator((*converted)[1]) &&
        ((*converted)[2] == L'.' || (*converted)[2] == L'?') && is_separator((*converted)[3]))
        return FileError::AccessDenied;
    if (is_device_name(*converted)) return FileError::AccessDenied;
    // With the saves folder D:\s, "peli" becomes D:\s\peli, while "x\peli" and "C:peli" stay as
    // they are, relative to a current folder.
    if (is_bare(*converted) && !saves_folder_.empty()) {
        const std::optional<std::wstring> folder = wide_of(saves_folder_);
        if (!folder) return FileError::BadName;
        *converted = *folder + L"\\" + *converted;
    }
    wide = std::move(*converted);
    return std::nullopt;
}

std::optional<FileError> WindowsFiles::read(const std::string& name, std::size_t limit,
                                            std::vector<std::uint8_t>& bytes) {
    std::wstring wide;
    if (auto error = windows_name(name, wide)) return error;
    HANDLE file = CreateFileW(wide.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE | FILE_SHARE_DELETE,
                              nullptr, OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (file == INVALID_HANDLE_VALUE) {
        // Kept before is_folder is called, since a later Windows call can replace the last error.
        const DWORD error = GetLastError();
        if (is_folder(wide)) return FileError::AccessDenied;
        // Nothing saved yet: the saves folder is made by the first save.
        if (error == ERROR_PATH_NOT_FOUND && is_bare(*wide_of(name))) return FileError::NotFound;
        return file_error_of(error);
    }
    std::optional<FileError> failure;
    std::vector<std::uint8_t> read_bytes;
    // A name can pass the checks and still open something other than a disk file, such as a pipe.
    // The failure skips the loop, but the handle is still closed below.
    if (GetFileType(file) != FILE_TYPE_DISK) failure = FileError::AccessDenied;
    std::array<std::uint8_t, 8192> buffer;
    while (!failure && read_bytes.size() < limit) {
        DWORD got = 0;
        // Keeps the last read within the limit: with a limit of 10,000 the reads ask for 8,192 and
        // then 1,808 bytes.
        const DWORD wanted = static_cast<DWORD>(std::min(buffer.size(), limit - read_bytes.size()));
        if (!ReadFile(file, buffer.data(), wanted, &got, nullptr)) failure = file_error_of(GetLastError());
        // The end of the file is a successful read of 0 bytes, not an error.
        if (got == 0) break;
        read_bytes.insert(read_bytes.end(), buffer.begin(), buffer.begin() + got);
    }
    CloseHandle(file);
    if (failure) return failure;
    // The caller's bytes are replaced only after a complete read; on failure they keep what they
    // had.
    bytes = std::move(read_bytes);
    return std::nullopt;
}

// A refused name, a missing file and a folder all give false, with no reason told.
bool WindowsFiles::is_file(const std::string& name) {
    std::wstring wide;
    if (windows_name(name, wide)) return false;
    const DWORD attributes = GetFileAttributesW(wide.c_str());
    return attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_DIRECTORY) == 0;
}

std::optional<FileError> WindowsFiles::update(const std::string& name, std::size_t minimum_length,
                                              std::span<const BytesAt> writes) {
    std::wstring wide;
    if (auto error = windows_name(name, wide)) return error;
    // Asked of the typed name, because `wide` may already have the folder joined to it. The
    // conversion has a value here, as windows_name succeeded with the same name.
    if (is_bare(*wide_of(name)) && !saves_folder_.empty()) {
        // The saves folder is made for the first save.
        const std::wstring folder = folder_of(wide);
        // Makes only the last folder of the path: if its parent is missing too, the update fails.
        // ERROR_ALREADY_EXISTS covers a folder that appeared after the test.
        if (!is_folder(folder) && !CreateDirectoryW(folder.c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
            return file_error_of(GetLastError());
    }
    return replace_file(wide, minimum_length, writes);
}

std::vector<std::string> WindowsFiles::data_folders() {
    const std::string beside = program_folder();
    // The list has one entry even when the program's path cannot be had.
    if (beside.empty()) return {""};
    return {beside};
}

}  // namespace kalvenkuru
