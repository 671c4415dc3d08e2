// A picture in character cells: for each cell a block symbol and two colours
// from the terminal's colours. In true colour chafa picks them; with 256, 16
// or 8 colours the game does (picture_cells), or chafa in one of the styles
// compared with it (see bench/terminal_colours).
#pragma once

#include <chafa.h>

#include <cstdint>
#include <string>
#include <vector>

#include "faces/terminal/picture_view.hpp"

namespace kalvenkuru {

struct SymbolStyle {
    ChafaColorSpace colour_space = CHAFA_COLOR_SPACE_RGB;
    ChafaDitherMode dither = CHAFA_DITHER_MODE_NONE;
    int dither_grain = 4;  // pixels of the cell's 8 x 8 per step of the pattern
    float dither_intensity = 1.0f;
    ChafaColorExtractor extractor = CHAFA_COLOR_EXTRACTOR_AVERAGE;
    ChafaSymbolTags symbols = CHAFA_SYMBOL_TAG_BLOCK;
    // chafa's own brightening and saturating of pictures for few colours.
    bool preprocessing = false;
    // With 256, 16 or 8 colours: the cells chosen by the game from the
    // terminal's colours, chafa only writing them out.
    bool palette_cells = false;
};

// The style the game draws this form in; `console_font` for the text
// console, whose font has the half blocks but few other block symbols.
SymbolStyle symbol_style(PictureForm form, bool console_font);

// The frame buffer in its colours as `width` x `height` RGBA pixels, enlarged by
// whole pixels copied so that the picture keeps its hard pixel edges.
std::vector<std::uint8_t> rgba_pixels(const GraphicsScreen& screen, int width, int height);

// The picture over `columns` x `rows` cells in one of the symbol forms (true
// colour, 256, 16 or 8 colours) as the terminal's text, a line to each row,
// colours set with `info`'s sequences.
std::string symbol_text(const GraphicsScreen& screen, int columns, int rows, PictureForm form, const SymbolStyle& style,
                        ChafaTermInfo* info);

// One cell as the terminal shows it: the symbol, its pen and its paper (0xRRGGBB).
struct SymbolCell {
    char32_t symbol = U' ';
    std::uint32_t pen = 0;
    std::uint32_t paper = 0;
};

// The same cells as symbol_text's, row by row.
std::vector<SymbolCell> symbol_cells(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                                     const SymbolStyle& style);

}  // namespace kalvenkuru
