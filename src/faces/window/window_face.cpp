#include "faces/window/window_face.hpp"

#include <cstdio>
#include <memory>

#include "faces/game_start.hpp"
#include "faces/window/window_device.hpp"
#include "game/game.hpp"
#include "platform/pixels/font_8x16.hpp"
#include "platform/posix/posix_automatic_save.hpp"
#include "platform/posix/posix_files.hpp"
#include "platform/posix/signal_pipe.hpp"

namespace kalvenkuru {

int run_window_face(const FaceOptions& options) {
    std::unique_ptr<WindowDevice> device;
    try {
        const Font* font = font_named(options.font.empty() ? "terminus" : options.font);
        device = std::make_unique<WindowDevice>(options.square_pixels ? PixelShape::Square : PixelShape::Monitor,
                                                font ? *font : TERMINUS_BOLD_8X16);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    PosixFiles files(options.install_folder);
    PosixAutomaticSave automatic_save(state_folder());
    const ProgramEnd end = play_game(*device, files, game_start(options, &automatic_save));
    const int stop_signal = device->stop_signal();
    device.reset();
    std::fputs(end_message(end).c_str(), stderr);
    return exit_status_or_stop(stop_signal, end.status);
}

}  // namespace kalvenkuru
