#include "faces/window/window_game.hpp"

#include <cstdio>
#include <string>

#include "faces/game_start.hpp"
#include "game/play/play.hpp"
#include "services/pixels/font_8x16.hpp"

namespace kalvenkuru {
namespace {

// The window's title once the game is over, for as long as its last screen
// stays: the game is over, a key closes the window, and a game lost or left
// can be taken up again from its last hub.
std::string title_after_the_game(bool kept) {
    return kept ? "Kalvenkuru – peli päättyi (näppäin sulkee; jatka: kalvenkuru --continue)"
                : "Kalvenkuru – peli päättyi (näppäin sulkee)";
}

}  // namespace

std::unique_ptr<WindowDevice> open_window(const WindowOptions& options) {
    try {
        const Font* font = font_named(options.font.empty() ? "bold" : options.font);
        return std::make_unique<WindowDevice>(options.square_pixels ? PixelShape::Square : PixelShape::Monitor,
                                              font ? *font : TERMINUS_BOLD_8X16);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return nullptr;
    }
}

ProgramEnd play_in_window(WindowDevice& device, Files& files, AutomaticSaveStore& automatic_save,
                          const StartOptions& start) {
    const ProgramEnd end = play_game(device, files, game_start(start, &automatic_save));
    // A game that ended by itself leaves its last words readable, as the
    // terminal does above the shell's prompt; one stopped from outside ends.
    if (!end.stopped) {
        const bool kept = holds_a_game_to_continue(automatic_save);
        device.keep_last_screen(title_after_the_game(kept));
    }
    return end;
}

}  // namespace kalvenkuru
