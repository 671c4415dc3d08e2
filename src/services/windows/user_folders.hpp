// Where Windows keeps a user's files for a program: the game's folder in the
// roaming application data (%APPDATA%\kalvenkuru, the player's saves) and in
// the local one (%LOCALAPPDATA%\kalvenkuru, the automatic save). Only an
// absolute path counts; empty when Windows tells none.
#pragma once

#include <optional>
#include <string>

#include "pc/files.hpp"

namespace kalvenkuru {

std::string saves_folder();
std::string local_state_folder();

// Makes the folder and each missing folder above it.
std::optional<FileError> make_folders(const std::string& path);

}  // namespace kalvenkuru
