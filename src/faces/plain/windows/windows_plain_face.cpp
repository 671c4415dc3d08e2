// The plain face's start on Windows: in a console (cmd, PowerShell, Windows
// Terminal) or through pipes and files.
#include <io.h>
#include <windows.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "faces/game_start.hpp"
#include "faces/plain/plain_device.hpp"
#include "faces/plain/plain_face.hpp"
#include "game/game.hpp"
#include "platform/windows/stop_requests.hpp"
#include "platform/windows/user_folders.hpp"
#include "platform/windows/windows_automatic_save.hpp"
#include "platform/windows/windows_files.hpp"

namespace kalvenkuru {

int run_plain_face(const FaceOptions& options) {
    DWORD mode = 0;
    const PlainSettings settings{
        .interactive = GetConsoleMode(GetStdHandle(STD_INPUT_HANDLE), &mode) != 0 &&
                       GetConsoleMode(GetStdHandle(STD_OUTPUT_HANDLE), &mode) != 0,
        .bell = options.plain_bell,
        .verbose = options.plain_verbose,
    };
    PlainDevice device(_fileno(stdin), _fileno(stdout), settings);
    // Bare save names go to the player's saves folder unless the command line names another.
    WindowsFiles files(options.save_folder.empty() ? saves_folder() : options.save_folder);
    WindowsAutomaticSave automatic_save(local_state_folder());
    ProgramEnd end = play_game(device, files, game_start(options, &automatic_save));
    std::vector<std::uint8_t> kept;
    device.finish(end, !automatic_save.read(kept).has_value());
    if (device.write_error() != 0) {
        end.status = 1;
        end.note = "could not write the game's text: " + std::string(std::strerror(device.write_error())) +
                   (end.note.empty() ? "" : "\n" + end.note);
    }
    std::fputs(end_message(end).c_str(), stderr);
    return device.stop_signal() != 0 ? StopRequests::EXIT_STATUS : end.status;
}

}  // namespace kalvenkuru
