// The window face's start on Windows: the game's own window, the default
// face there.
#include <cstdio>
#include <memory>

#include "faces/window/window_face.hpp"
#include "faces/window/window_game.hpp"
#include "game/play/play.hpp"
#include "services/windows/stop_requests.hpp"
#include "services/windows/user_folders.hpp"
#include "services/windows/windows_automatic_save_store.hpp"
#include "services/windows/windows_files.hpp"

namespace kalvenkuru {

int run_window_face(const StartOptions& start, const WindowOptions& options) {
    std::unique_ptr<WindowDevice> device = open_window(options);
    if (!device) return 2;
    // Bare save names go to the player's saves folder unless the command line names another.
    WindowsFiles files(start.save_folder.empty() ? saves_folder() : start.save_folder);
    WindowsAutomaticSaveStore automatic_save(local_state_folder());
    const ProgramEnd end = play_in_window(*device, files, automatic_save, start);
    const int stop_request = device->stop_signal();
    device.reset();
    std::fputs(end_message(end).c_str(), stderr);
    return stop_request != 0 ? StopRequests::EXIT_STATUS : end.status;
}

}  // namespace kalvenkuru
