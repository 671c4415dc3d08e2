#include "faces/window/window_face.hpp"

#include <csignal>
#include <cstdio>
#include <memory>
#include <string>

#include "faces/game_start.hpp"
#include "faces/window/window_device.hpp"
#include "game/automatic_saving.hpp"
#include "game/game.hpp"
#include "platform/pixels/font_8x16.hpp"
#include "platform/posix/posix_automatic_save.hpp"
#include "platform/posix/posix_files.hpp"
#include "platform/posix/signal_pipe.hpp"

namespace kalvenkuru {
namespace {

// The window's title once the game is over, for as long as its last screen
// stays: the game is over, a key closes the window, and a game lost or left
// can be taken up again from its last corridor.
std::string title_after_the_game(bool kept) {
    return kept ? "Kalvenkuru – peli päättyi (näppäin sulkee; jatka: kalvenkuru --continue)"
                : "Kalvenkuru – peli päättyi (näppäin sulkee)";
}

}  // namespace

int run_window_face(const FaceOptions& options) {
    std::unique_ptr<WindowDevice> device;
    try {
        const Font* font = font_named(options.font.empty() ? "bold" : options.font);
        device = std::make_unique<WindowDevice>(options.square_pixels ? PixelShape::Square : PixelShape::Monitor,
                                                font ? *font : TERMINUS_BOLD_8X16);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    PosixFiles files(options.install_folder, options.save_folder);
    PosixAutomaticSave automatic_save(state_folder());
    const ProgramEnd end = play_game(*device, files, game_start(options, &automatic_save));
    // A game that ended by itself leaves its last words readable, as the
    // terminal does above the shell's prompt; one stopped from outside ends.
    if (!end.stopped) {
        const bool kept = AutomaticSaving(&automatic_save).kept_game(GameState{}).has_value();
        device->keep_last_screen(title_after_the_game(kept));
    }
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
