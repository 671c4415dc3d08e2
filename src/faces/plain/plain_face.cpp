#include "faces/plain/plain_face.hpp"

#include <unistd.h>

#include <cstdio>

#include "faces/plain/plain_device.hpp"
#include "faces/plain/plain_game.hpp"
#include "game/play/play.hpp"
#include "services/posix/posix_automatic_save_store.hpp"
#include "services/posix/posix_files.hpp"
#include "services/posix/signal_pipe.hpp"

namespace kalvenkuru {

int run_plain_face(const StartOptions& start, const PlainOptions& options) {
    const PlainSettings settings{
        .interactive = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1,
        .bell = options.bell,
        .verbose = options.verbose,
    };
    PlainDevice device(STDIN_FILENO, STDOUT_FILENO, settings);
    PosixFiles files(start.install_folder, start.save_folder);
    PosixAutomaticSaveStore automatic_save(state_folder());
    const ProgramEnd end = play_plain(device, files, automatic_save, start);
    std::fputs(end_message(end).c_str(), stderr);
    return exit_status_or_stop(device.stop_signal(), end.status);
}

}  // namespace kalvenkuru
