// Where the game finds its picture files: the current directory first, then
// beside the program, then the data folder of an installed game (found from
// the program's own place, then the one the game was built to install to).
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace kalvenkuru {

// The folders in the order they are tried; the current directory is the empty path.
std::vector<std::filesystem::path> picture_folders();

// The first folder holding either file of the picture `base` (".pal" or ".kuv").
// Both files are then read from there, so a picture is never put together
// from two places. With neither file anywhere, the current directory.
std::filesystem::path find_picture_folder(std::string_view base, const std::vector<std::filesystem::path>& folders);

}  // namespace kalvenkuru
