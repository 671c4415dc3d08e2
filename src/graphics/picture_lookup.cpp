/*
 * Lists the folders where pictures may lie and picks the first that holds either file of a
 * picture. The order is the current folder, the program's own, the shared folder beside it, then
 * the built-in data folder.
 */
#include "graphics/picture_lookup.hpp"

#include <string>
#include <system_error>

namespace kalvenkuru {
namespace {

std::filesystem::path program_folder() {
    std::error_code error;
    const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
    // An empty path tells the caller to leave out both folders derived from the program.
    if (error) return {};
    return program.parent_path();
}

bool is_file(const std::filesystem::path& path) {
    std::error_code error;
    // With the error argument a failed check does not throw; it counts as no file.
    return std::filesystem::is_regular_file(path, error);
}

}  // namespace

std::vector<std::filesystem::path> picture_folders() {
    std::vector<std::filesystem::path> folders{std::filesystem::path{}};
    if (auto beside = program_folder(); !beside.empty()) {
        // For /opt/x/bin/game this adds /opt/x/bin, and the next step adds
        // /opt/x/share/kalvenkuru.
        folders.push_back(beside);
        // Installed under another prefix than the one built for: bin/ and
        // share/kalvenkuru/ still lie side by side.
        folders.push_back(beside.parent_path() / "share" / "kalvenkuru");
    }
    folders.emplace_back(KALVENKURU_DATA_DIR);
    return folders;
}

std::filesystem::path find_picture_folder(std::string_view base, const std::vector<std::filesystem::path>& folders) {
    for (const auto& folder : folders) {
        if (is_file(folder / (std::string(base) + ".pal")) || is_file(folder / (std::string(base) + ".kuv"))) {
            return folder;
        }
    }
    return {};
}

}  // namespace kalvenkuru
