// Full-screen pictures in a terminal: the 320 x 200 frame buffer with its 6-bit
// colour registers drawn over the 80 x 25 text area in the best form the
// terminal supports.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>
#include <optional>
#include <string_view>

#include "faces/terminal/terminal_probe.hpp"
#include "pc/device.hpp"

namespace kalvenkuru {

// The ways a picture can reach a terminal, best first.
enum class PictureForm {
    KittyImage,
    Iterm2Image,
    Sixels,
    TrueColourSymbols,
    Colour256Symbols,
    Colour16Symbols,
    Colour8Symbols,
    Described,  // no colours: the picture is told in words instead
};

// What a terminal shows best, from its answers at start-up (where it gave
// any; they count over its environment) and its environment. `terminfo_colours`
// is the colour count its description gives: -1 for none, -2 when unknown;
// `terminfo_direct` that the description says colours are given in RGB.
PictureForm picture_form_for(const TerminalAnswers& answers, char** environment, int terminfo_colours,
                             bool terminfo_direct = false);

// The forms by the names a player gives them: kitty, sixel, iterm, truecolour
// (or truecolor, 24bit), 256, 16, 8 and none.
std::optional<PictureForm> picture_form_named(std::string_view name);

// A multiplexer (tmux, GNU screen) stands between the game and the terminal.
bool behind_multiplexer(char** environment);

// Writes the picture to `out` (the terminal) in this form, covering `columns`
// x `rows` cells from the top-left corner; `environment` tells the terminal's
// own sequences. The caller has stopped its own screen drawing. Nothing is
// written for Described.
void draw_picture_for(std::FILE* out, int columns, int rows, const GraphicsScreen& screen, PictureForm form,
                      char** environment);

// draw_picture_for in this process's environment.
void draw_picture(std::FILE* out, int columns, int rows, const GraphicsScreen& screen, PictureForm form);

// Removes anything of the picture that a terminal keeps apart from its text
// cells (placed images) and blanks the screen, before the text screen is drawn
// again. The caller must then repaint every cell of its own.
void erase_picture(std::FILE* out);

// A 6-bit colour register value as an 8-bit intensity (0 -> 0, 63 -> 255).
constexpr std::uint8_t dac_to_8bit(std::uint8_t value) {
    return static_cast<std::uint8_t>(((value & 0x3F) * 255 + 31) / 63);
}

}  // namespace kalvenkuru
