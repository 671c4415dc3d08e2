#include "services/pixels/pixel_screen.hpp"

#include <algorithm>
#include <cassert>

namespace kalvenkuru {
namespace {

// The line-drawing codes repeat their eighth column into the ninth, so that
// horizontal lines join from cell to cell; every other glyph has a blank ninth.
bool extends_to_ninth_column(std::uint8_t code) { return code >= 0xC0 && code <= 0xDF; }

// The cursor is the two bottom scan lines of its cell.
constexpr int CURSOR_FIRST_LINE = CELL_HEIGHT - 2;

void draw_cell(const Cell& cell, const Font& font, std::span<Pixel> pixels, int row, int column) {
    const Pixel ink = TEXT_COLOURS[cell.colour & 0x0F];
    const Glyph& glyph = font[cell.character];
    const bool ninth = extends_to_ninth_column(cell.character);
    Pixel* top = pixels.data() + static_cast<std::size_t>(row * CELL_HEIGHT) * TEXT_WIDTH + column * CELL_WIDTH;
    for (int line = 0; line < CELL_HEIGHT; ++line) {
        Pixel* out = top + static_cast<std::size_t>(line) * TEXT_WIDTH;
        const std::uint8_t bits = glyph[line];
        for (int x = 0; x < 8; ++x) out[x] = (bits & (0x80 >> x)) ? ink : TEXT_COLOURS[0];
        out[8] = (ninth && (bits & 0x01)) ? ink : TEXT_COLOURS[0];
    }
}

// The underline in `place`'s cell, in the colour of the cell's ink.
void draw_cursor(const TextScreen& screen, CellPlace place, std::span<Pixel> pixels) {
    const Pixel ink = TEXT_COLOURS[screen.at(place.row, place.column).colour & 0x0F];
    for (int line = CURSOR_FIRST_LINE; line < CELL_HEIGHT; ++line) {
        Pixel* out = pixels.data() + static_cast<std::size_t>((place.row - 1) * CELL_HEIGHT + line) * TEXT_WIDTH +
                     (place.column - 1) * CELL_WIDTH;
        std::fill(out, out + 8, ink);
    }
}

}  // namespace

Pixel dac_colour(std::span<const std::uint8_t> dac, int index) {
    const auto scale = [](std::uint8_t six_bits) -> Pixel { return ((six_bits & 0x3F) * 255u + 31u) / 63u; };
    const std::size_t at = static_cast<std::size_t>(index) * 3;
    return scale(dac[at]) << 16 | scale(dac[at + 1]) << 8 | scale(dac[at + 2]);
}

CellPlace cursor_cell(const TextScreen& screen) {
    if (screen.cursor_row < 1 || screen.cursor_row > SCREEN_ROWS || screen.cursor_column < 1) return {};
    return {screen.cursor_row, std::min(screen.cursor_column, SCREEN_COLUMNS)};
}

void render_text(const TextScreen& screen, bool cursor_visible, std::span<Pixel> pixels, const Font& font) {
    assert(pixels.size() >= static_cast<std::size_t>(TEXT_WIDTH) * TEXT_HEIGHT);
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column)
            draw_cell(screen.cells[row][column], font, pixels, row, column);
    }
    if (const CellPlace cursor = cursor_cell(screen); cursor_visible && cursor.row > 0)
        draw_cursor(screen, cursor, pixels);
}

void render_cell(const TextScreen& screen, int row, int column, bool cursor_visible, std::span<Pixel> pixels,
                 const Font& font) {
    assert(pixels.size() >= static_cast<std::size_t>(TEXT_WIDTH) * TEXT_HEIGHT);
    draw_cell(screen.at(row, column), font, pixels, row - 1, column - 1);
    if (cursor_visible && cursor_cell(screen) == CellPlace{row, column}) draw_cursor(screen, {row, column}, pixels);
}

void render_graphics(const GraphicsScreen& screen, std::span<Pixel> pixels) {
    assert(pixels.size() >= FRAME_BYTES);
    std::array<Pixel, 256> colours{};
    for (int index = 0; index < 256; ++index) colours[index] = dac_colour(screen.dac, index);
    std::transform(screen.frame.begin(), screen.frame.end(), pixels.begin(),
                   [&](std::uint8_t index) { return colours[index]; });
}

}  // namespace kalvenkuru
