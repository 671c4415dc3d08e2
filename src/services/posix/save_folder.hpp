// Where bare save names go when the game is told a folder for them: the
// player's data folder for the game, as the desktop entry asks, or any folder
// named on the command line.
#pragma once

#include <optional>
#include <string>

namespace kalvenkuru {

// $XDG_DATA_HOME/kalvenkuru, or ~/.local/share/kalvenkuru when it is not set
// or not an absolute path (as the XDG base directory rules say); "" when
// neither gives a folder.
std::string user_save_folder_from(const char* xdg_data_home, const char* home);
std::string user_save_folder();

// Makes the folder, and any folders above it, when missing (readable by the
// player alone); what went wrong, in words, when it cannot be made.
std::optional<std::string> make_save_folder(const std::string& folder);

}  // namespace kalvenkuru
