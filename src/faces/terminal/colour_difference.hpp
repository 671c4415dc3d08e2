// How far the picture drawn in symbols is from the picture itself, as the eye
// sees it: both are looked at in blocks of half a cell, where the fine pattern
// of mixed colours has blended, and compared in OKLab, a colour space in which
// equal distances look equally different.
#pragma once

#include <cstdint>
#include <vector>

#include "faces/terminal/picture_symbols.hpp"

namespace kalvenkuru {

// A colour as light: each of red, green and blue 0..1 in proportion to the
// light given off, so that colours seen together mix by their mean.
struct Linear {
    double red = 0, green = 0, blue = 0;
};

Linear linear_of(std::uint32_t rgb);  // 0xRRGGBB

struct Oklab {
    double lightness = 0, a = 0, b = 0;
};

Oklab oklab_of(const Linear& colour);

// The distance of two colours (0xRRGGBB) in OKLab, times 100: about 1 is
// the least difference seen side by side, black to white is 100.
double colour_difference(std::uint32_t first, std::uint32_t second);

// The cells drawn as pixels, each 8 x 8: each block symbol's share of its pen
// and paper, symbols that are no blocks as their paper. A shade's fine
// pattern of pen and paper is drawn as the eye sees it, their light mixed.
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
