// The plain face's start on Windows: in a console (cmd, PowerShell, Windows
// Terminal) or through pipes and files.
#include <io.h>
#include <windows.h>

#include <cstdio>

#include "faces/plain/plain_device.hpp"
#include "faces/plain/plain_face.hpp"
#include "faces/plain/plain_game.hpp"
#include "game/play/play.hpp"
#include "services/windows/stop_requests.hpp"
#include "services/windows/user_folders.hpp"
#include "services/windows/windows_automatic_save_store.hpp"
#include "services/windows/windows_files.hpp"

namespace kalvenkuru {

int run_plain_face(const StartOptions& start, const PlainOptions& options) {
    DWORD mode = 0;
    const PlainSettings settings{
        .interactive = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
                       GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0,
        .bell = options.bell,
        .verbose = options.verbose,
    };
    PlainDevice device(_fileno(stdin), _fileno(stdout), settings);
    // Bare save names go to the player's saves folder unless the command line names another.
    WindowsFiles files(start.save_folder.empty() ? saves_folder() : start.save_folder);
    WindowsAutomaticSaveStore automatic_save(local_state_folder());
    const ProgramEnd end = play_plain(device, files, automatic_save, start);
    std::fputs(end_message(end).c_str(), stderr);
    return device.stop_signal() != 0 ? StopRequests::EXIT_STATUS : end.status;
}

}  // namespace kalvenkuru
