// What the command line asks of the system it runs on: its standard streams
// and the player's own folder for saves. Each system gives its own (POSIX in
// system.cpp, Windows in windows/system.cpp).
#pragma once

#include <optional>
#include <string>

namespace kalvenkuru {

// Makes sure of the three standard streams before anything else opens a
// file; throws std::runtime_error when it cannot.
void prepare_standard_streams();

// Whether the player types at the program's standard input and reads its
// standard output (a terminal, a console, or none at all for a program
// started from the desktop), or they are pipes and files.
bool player_at_the_keyboard();

// The player's own folder for saves; "" when the system names none, and why.
std::string user_save_folder();
std::string no_user_save_folder_reason();

// Makes the folder, and any folders above it, when missing; what went wrong,
// in words, when it cannot be made.
std::optional<std::string> make_save_folder(const std::string& folder);

}  // namespace kalvenkuru
