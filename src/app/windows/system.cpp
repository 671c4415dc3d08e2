// The command line's system on Windows.
#include "app/system.hpp"

#include <windows.h>

#include "game/state/save_file.hpp"
#include "services/windows/user_folders.hpp"

namespace kalvenkuru {
namespace {

// A console, or nothing: a program started from the desktop has neither
// input nor output.
bool at_the_keyboard(DWORD which) {
    const HANDLE handle = GetStdHandle(which);
    DWORD mode = 0;
    return handle == nullptr || handle == INVALID_HANDLE_VALUE || GetConsoleMode(handle, &mode) != 0;
}

}  // namespace

// A stream Windows gave the program none of stays a null handle, which
// every write and read refuses; none is taken by a file the game opens.
void prepare_standard_streams() {}

bool player_at_the_keyboard() { return at_the_keyboard(STD_INPUT_HANDLE) && at_the_keyboard(STD_OUTPUT_HANDLE); }

std::string user_save_folder() { return saves_folder(); }

std::string no_user_save_folder_reason() { return "Windows names no application-data folder (APPDATA)"; }

std::optional<std::string> make_save_folder(const std::string& folder) {
    if (const auto error = make_folders(folder)) return std::string(file_error_words(*error));
    return std::nullopt;
}

}  // namespace kalvenkuru
