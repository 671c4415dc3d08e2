#include "services/windows/user_folders.hpp"

#include <windows.h>

// These need windows.h before them.
#include <knownfolders.h>
#include <shlobj.h>

#include "services/windows/wide_text.hpp"
#include "services/windows/windows_files.hpp"

namespace kalvenkuru {
namespace {

bool is_absolute(const std::wstring& path) {
    return (path.size() >= 3 && path[1] == L':' && (path[2] == L'\\' || path[2] == L'/')) ||
           (path.size() >= 2 && path[0] == L'\\' && path[1] == L'\\');
}

// The variable as the user's environment gives it, or else the known folder.
std::string game_folder_in(const wchar_t* variable, const KNOWNFOLDERID& known) {
    std::wstring path(MAX_PATH, L'\0');
    const DWORD length = GetEnvironmentVariableW(variable, path.data(), static_cast<DWORD>(path.size()));
    path.resize(length < path.size() ? length : 0);
    if (!is_absolute(path)) {
        path.clear();
        PWSTR found = nullptr;
        if (SHGetKnownFolderPath(known, KF_FLAG_DEFAULT, nullptr, &found) == S_OK) path = found;
        CoTaskMemFree(found);
    }
    if (!is_absolute(path)) return {};
    while (path.size() > 3 && (path.back() == L'\\' || path.back() == L'/')) path.pop_back();
    return utf8_of(path) + "\\kalvenkuru";
}

}  // namespace

std::string saves_folder() { return game_folder_in(L"APPDATA", FOLDERID_RoamingAppData); }
std::string local_state_folder() { return game_folder_in(L"LOCALAPPDATA", FOLDERID_LocalAppData); }

std::optional<FileError> make_folders(const std::string& path) {
    const std::optional<std::wstring> wide = wide_of(path);
    if (!wide) return FileError::BadName;
    // The folders above may be a drive or a share, which cannot be made:
    // only the last one's failure counts.
    for (std::size_t at = wide->find_first_of(L"\\/", 3); at != std::wstring::npos;
         at = wide->find_first_of(L"\\/", at + 1))
        CreateDirectoryW(wide->substr(0, at).c_str(), nullptr);
    if (!CreateDirectoryW(wide->c_str(), nullptr) && GetLastError() != ERROR_ALREADY_EXISTS)
        return file_error_of(GetLastError());
    return std::nullopt;
}

}  // namespace kalvenkuru
