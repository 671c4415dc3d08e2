#include "faces/plain/plain_face.hpp"

#include <unistd.h>

#include <cstdio>
#include <cstring>
#include <string>

#include "faces/game_start.hpp"
#include "faces/plain/plain_device.hpp"
#include "game/game.hpp"
#include "platform/posix/posix_automatic_save.hpp"
#include "platform/posix/posix_files.hpp"
#include "platform/posix/signal_pipe.hpp"

namespace kalvenkuru {

int run_plain_face(const FaceOptions& options) {
    const PlainSettings settings{
        .interactive = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1,
        .bell = options.plain_bell,
        .verbose = options.plain_verbose,
    };
    PlainDevice device(STDIN_FILENO, STDOUT_FILENO, settings);
    PosixFiles files(options.install_folder, options.save_folder);
    PosixAutomaticSave automatic_save(state_folder());
    ProgramEnd end = play_game(device, files, game_start(options, &automatic_save));
    std::vector<std::uint8_t> kept;
    device.finish(end, !automatic_save.read(kept).has_value());
    if (device.write_error() != 0) {
        end.status = 1;
        end.note = "could not write the game's text: " + std::string(std::strerror(device.write_error())) +
                   (end.note.empty() ? "" : "\n" + end.note);
    }
    std::fputs(end_message(end).c_str(), stderr);
    return exit_status_or_stop(device.stop_signal(), end.status);
}

}  // namespace kalvenkuru
