// A picture in 256, 16 or 8 colours, chosen cell by cell from the terminal's
// own colours: for each cell the symbol (a blank, a half or quarter block, a
// shade ░ ▒ ▓) together with its pen and paper, whichever comes nearest to
// that part of the picture as the eye sees it. What a cell cannot match is
// carried on to the cells after it, so that a few cells together keep the
// picture's colour where no colour of the terminal's has it: a night sky
// of dark purple-blue becomes a fine mix of black, dark grey and navy.
#pragma once

#include <cstdint>
#include <vector>

#include "faces/terminal/picture_view.hpp"

namespace kalvenkuru {

// A cell by the numbers of its colours as the terminal takes them.
struct PaletteCell {
    char32_t symbol = U' ';
    std::uint8_t pen = 0;
    std::uint8_t paper = 0;
};

// The colour (0xRRGGBB) the terminal shows for `number` in this form. The
// 256 colours beyond the first 16 are the same on every terminal; the first
// 16 are the terminal's own, taken here as a typical terminal shows them.
std::uint32_t palette_colour(PictureForm form, int number);

// The picture over `columns` x `rows` cells, row by row, in one of the forms
// of 256, 16 or 8 colours. `console_font` for the text console, whose font
// has the half blocks but neither quarter blocks nor shades.
std::vector<PaletteCell> palette_cells(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                                       bool console_font);

}  // namespace kalvenkuru
