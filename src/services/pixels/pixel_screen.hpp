// The PC's own look, as pixels: the renderer every pixel face shares (the
// window and the web page), a pure function from the game's screens to images.
#pragma once

#include <array>
#include <cstdint>
#include <span>

#include "pc/device.hpp"
#include "services/pixels/font_8x16.hpp"

namespace kalvenkuru {

// The text mode's picture: 80 x 25 cells of 9 x 16 pixels.
inline constexpr int CELL_WIDTH = 9;
inline constexpr int CELL_HEIGHT = 16;
inline constexpr int TEXT_WIDTH = SCREEN_COLUMNS * CELL_WIDTH;  // 720
inline constexpr int TEXT_HEIGHT = SCREEN_ROWS * CELL_HEIGHT;   // 400

// Pixels are 0xRRGGBB.
using Pixel = std::uint32_t;

// The text mode's 16 colours, on black. Colour 0 is black on black.
inline constexpr std::array<Pixel, 16> TEXT_COLOURS = {
    0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF,
};

// How long the cursor's underline stays on, and then off.
inline constexpr double CURSOR_BLINK_SECONDS = 0.25;

// Draws the text screen into `pixels` (TEXT_WIDTH x TEXT_HEIGHT, row by row)
// in `font`, with the cursor's underline when `cursor_visible` (the blink's
// on phase).
void render_text(const TextScreen& screen, bool cursor_visible, std::span<Pixel> pixels,
                 const Font& font = TERMINUS_BOLD_8X16);

// Draws again the one cell at `row`, `column` (from 1) as render_text draws it.
void render_cell(const TextScreen& screen, int row, int column, bool cursor_visible, std::span<Pixel> pixels,
                 const Font& font = TERMINUS_BOLD_8X16);

// The cell the cursor's underline is drawn in, {row, column} from 1, or {0, 0}
// when the cursor is off the screen. With the wrap still pending the cursor
// stays in the last column.
struct CellPlace {
    int row = 0, column = 0;
    friend bool operator==(const CellPlace&, const CellPlace&) = default;
};
CellPlace cursor_cell(const TextScreen& screen);

// Draws the 320 x 200 frame through its 256 colour registers into `pixels`
// (FRAME_WIDTH x FRAME_HEIGHT, row by row).
void render_graphics(const GraphicsScreen& screen, std::span<Pixel> pixels);

// Colour register `index` of the 768 DAC values as a pixel, its 6-bit
// intensities scaled to 8 bits (63 is 255).
Pixel dac_colour(std::span<const std::uint8_t> dac, int index);

}  // namespace kalvenkuru
