// Full-screen pictures in a terminal: the 320 x 200 frame buffer with its 6-bit
// colour registers drawn over the 80 x 25 text area in the best form the
// terminal supports.
#pragma once

#include <array>
#include <cstdint>
#include <cstdio>

#include "platform/device.hpp"

namespace kalvenkuru {

// Writes the picture to `out` (the terminal), covering `columns` x `rows` cells
// from the top-left corner. The caller has stopped its own screen drawing.
void draw_picture(std::FILE* out, int columns, int rows, const GraphicsScreen& screen);

// Removes anything of the picture that a terminal keeps apart from its text
// cells (placed images) and blanks the screen, before the text screen is drawn
// again. The caller must then repaint every cell of its own.
void erase_picture(std::FILE* out);

// The ways a picture can reach a terminal, best first.
enum class PictureForm {
    KittyImage,
    Iterm2Image,
    Sixels,
    TrueColourSymbols,
    Colour256Symbols,
    Colour16Symbols,
    Colour8Symbols,
    PlainSymbols,  // no colours: shapes in the terminal's own foreground and background
};

// What a terminal with this environment shows best. `terminfo_colours` is the
// colour count the terminal description gives: -1 for none, -2 when unknown.
PictureForm picture_form_for(char** environment, int terminfo_colours);

// draw_picture for a given environment, so the choice can be checked anywhere.
void draw_picture_for(std::FILE* out, int columns, int rows, const GraphicsScreen& screen, char** environment,
                      int terminfo_colours);

// A 6-bit colour register value as an 8-bit intensity (0 -> 0, 63 -> 255).
constexpr std::uint8_t dac_to_8bit(std::uint8_t value) {
    return static_cast<std::uint8_t>(((value & 0x3F) * 255 + 31) / 63);
}

}  // namespace kalvenkuru
