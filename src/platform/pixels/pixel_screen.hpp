// The PC's own look, as pixels: the renderer every pixel face shares (the
// window and the web page), a pure function from the game's screens to images.
#pragma once

#include <cstdint>
#include <span>

#include "platform/device.hpp"

namespace kalvenkuru {

// The text mode's picture: 80 x 25 cells of 9 x 16 pixels.
inline constexpr int CELL_WIDTH = 9;
inline constexpr int CELL_HEIGHT = 16;
inline constexpr int TEXT_WIDTH = SCREEN_COLUMNS * CELL_WIDTH;  // 720
inline constexpr int TEXT_HEIGHT = SCREEN_ROWS * CELL_HEIGHT;   // 400

// Pixels are 0xRRGGBB.
using Pixel = std::uint32_t;

// Draws the text screen into `pixels` (TEXT_WIDTH x TEXT_HEIGHT, row by row),
// with the cursor's underline when `cursor_visible` (the blink's on phase).
void render_text(const TextScreen& screen, bool cursor_visible, std::span<Pixel> pixels);

// Draws the 320 x 200 frame through its 256 colour registers into `pixels`
// (FRAME_WIDTH x FRAME_HEIGHT, row by row).
void render_graphics(const GraphicsScreen& screen, std::span<Pixel> pixels);

}  // namespace kalvenkuru
