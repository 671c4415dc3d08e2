// How far the picture drawn in symbols is from the picture itself, as the eye
// sees it: both are looked at in blocks of half a cell, where the fine pattern
// of mixed colours has blended, and compared in OKLab, a colour space in which
// equal distances look equally different.
#pragma once

#include <array>
#include <cstdint>
#include <optional>
#include <vector>

#include "faces/terminal/picture_symbols.hpp"

namespace kalvenkuru {

struct Oklab {
    double lightness = 0, a = 0, b = 0;
};

Oklab oklab_of(double red, double green, double blue);  // sRGB, 0..1 each

// The distance of two colours (0xRRGGBB) in OKLab, times 100: about 1 is
// the least difference seen side by side, black to white is 100.
double colour_difference(std::uint32_t first, std::uint32_t second);

// Which of a cell's 8 x 8 pixels a block symbol draws in its pen (255) and
// which in its paper (0); shades are mixed. Nothing for a symbol that is no
// block symbol.
std::optional<std::array<std::uint8_t, 64>> block_pixels(char32_t symbol);

// The cells drawn as pixels, each 8 x 8; symbols that are no blocks are drawn
// as their paper.
std::vector<std::uint32_t> cells_as_pixels(const std::vector<SymbolCell>& cells, int columns, int rows);

struct PictureDifference {
    // Over the picture, in blocks of half a cell, where a fine pattern of
    // mixed colours has blended.
    double mean = 0;
    // The largest over every area of four cells by two (a square on the
    // screen), each as the eye sees it from a step away, its colours
    // blended: a patch of wrong colour, a bright blotch in a dark sky, a
    // wall in the wrong hue.
    double worst = 0;
};

// How far the cells are from the picture.
PictureDifference picture_difference(const GraphicsScreen& screen, const std::vector<SymbolCell>& cells, int columns,
                                     int rows);

}  // namespace kalvenkuru
