/*
 * Chooses the player's save folder from the environment and creates it on request. An absolute
 * XDG_DATA_HOME wins over the home folder; with neither, the result is an empty string rather than
 * a relative path.
 */
#include "services/posix/save_folder.hpp"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

namespace kalvenkuru {
namespace {

bool is_absolute(const char* path) { return path != nullptr && path[0] == '/'; }

}  // namespace

std::string user_save_folder_from(const char* xdg_data_home, const char* home) {
    if (is_absolute(xdg_data_home)) return std::string(xdg_data_home) + "/kalvenkuru";
    if (is_absolute(home)) return std::string(home) + "/.local/share/kalvenkuru";
    return {};
}

std::string user_save_folder() {
    const char* home = std::getenv("HOME");
    if (!is_absolute(home)) {
        // The user database stands in for an unset or relative HOME. pw_dir points into the
        // library's own storage, so it is used at once and not kept.
        if (const passwd* user = ::getpwuid(::getuid())) home = user->pw_dir;
    }
    return user_save_folder_from(std::getenv("XDG_DATA_HOME"), home);
}

std::optional<std::string> make_save_folder(const std::string& folder) {
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return std::nullopt;
    std::filesystem::create_directories(folder, error);
    if (error) return error.message();
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all, error);
    return std::nullopt;
}

}  // namespace kalvenkuru
