// The window face's start on Windows: the game's own window, the default
// face there.
#include <cstdio>
#include <memory>

#include "faces/game_start.hpp"
#include "faces/window/window_device.hpp"
#include "faces/window/window_face.hpp"
#include "game/game.hpp"
#include "platform/windows/stop_requests.hpp"
#include "platform/windows/user_folders.hpp"
#include "platform/windows/windows_automatic_save.hpp"
#include "platform/windows/windows_files.hpp"

namespace kalvenkuru {

int run_window_face(const FaceOptions& options) {
    std::unique_ptr<WindowDevice> device;
    try {
        device = std::make_unique<WindowDevice>(options.square_pixels ? PixelShape::Square : PixelShape::Monitor);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    // Bare save names go to the player's saves folder unless the command line names another.
    WindowsFiles files(options.save_folder.empty() ? saves_folder() : options.save_folder);
    WindowsAutomaticSave automatic_save(local_state_folder());
    const ProgramEnd end = play_game(*device, files, game_start(options, &automatic_save));
    const int stop_request = device->stop_signal();
    device.reset();
    std::fputs(end_message(end).c_str(), stderr);
    return stop_request != 0 ? StopRequests::EXIT_STATUS : end.status;
}

}  // namespace kalvenkuru
