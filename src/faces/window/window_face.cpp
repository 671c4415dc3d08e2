#include "faces/window/window_face.hpp"

#include <csignal>
#include <cstdio>
#include <memory>

#include "faces/window/window_game.hpp"
#include "game/play/play.hpp"
#include "services/posix/posix_automatic_save_store.hpp"
#include "services/posix/posix_files.hpp"
#include "services/posix/signal_pipe.hpp"

namespace kalvenkuru {

int run_window_face(const StartOptions& start, const WindowOptions& options) {
    std::unique_ptr<WindowDevice> device = open_window(options);
    if (!device) return 2;
    PosixFiles files(start.install_folder, start.save_folder);
    PosixAutomaticSaveStore automatic_save(state_folder());
    const ProgramEnd end = play_in_window(*device, files, automatic_save, start);
    if (device->display_lost()) {
        // Kept as at a hang-up, and ended as one; the window is not closed,
        // for there is nothing left to close it on.
        std::fputs("kalvenkuru: the display went away, so the game ended as at a hang-up\n", stderr);
        std::fputs(end_message(end).c_str(), stderr);
        return exit_status_or_stop(SIGHUP, end.status);
    }
    const int stop_signal = device->stop_signal();
    device.reset();
    std::fputs(end_message(end).c_str(), stderr);
    return exit_status_or_stop(stop_signal, end.status);
}

}  // namespace kalvenkuru
