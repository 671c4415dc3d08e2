/*
 * Draws text and graphics screens into pixel images in memory and compares them pixel by pixel
 * with what the screen contents call for. Each test fills a screen's cells or colour registers,
 * renders it through the helpers that return a PixelImage, and reads the result back. The text
 * cases look at single cells, counted from 1 as the screen counts them: glyph shape, the ninth
 * column, colours and the cursor. The blank-screen case hands the renderer its own prefilled
 * buffer instead, to see that every pixel gets written.
 */
#include "services/pixels/pixel_screen.hpp"

#include <gtest/gtest.h>

#include "pixel_png.hpp"
#include "services/pixels/font_8x16.hpp"
#include "support/case_names.hpp"

namespace kalvenkuru::testing {
namespace {

constexpr Pixel BLACK = 0x000000;

// The pixel at (x, y) of the cell at (row, column), both counted from 1.
Pixel cell_pixel(const PixelImage& image, int row, int column, int x, int y) {
    // With cells 9 pixels wide, x 8 of the cell in column 4 is image column 3 * 9 + 8 = 35.
    return image.at((column - 1) * CELL_WIDTH + x, (row - 1) * CELL_HEIGHT + y);
}

TextScreen screen_with(int row, int column, Cell cell) {
    TextScreen screen;
    screen.at(row, column) = cell;
    return screen;
}

// A character code and whether its ninth column should copy the eighth.
struct NinthColumn {
    std::uint8_t code;
    bool repeats_eighth;
};

void PrintTo(const NinthColumn& c, std::ostream* os) { *os << "code " << int(c.code); }

class NinthColumnRule : public ::testing::TestWithParam<NinthColumn> {};

// Glyphs are 8 pixels wide; the ninth column is blank except for the
// line-drawing codes, which repeat their eighth column so lines join.
TEST_P(NinthColumnRule, NinthColumnOfEachScanLine) {
    const NinthColumn c = GetParam();
    const PixelImage image = rendered_text(screen_with(3, 4, Cell{c.code, 15}));
    const Glyph& glyph = TERMINUS_BOLD_8X16[c.code];
    bool eighth_lit_somewhere = false;
    for (int line = 0; line < CELL_HEIGHT; ++line) {
        for (int x = 0; x < 8; ++x) {
            // The leftmost pixel is the top bit: x 0 tests 0x80 and x 7 tests 0x01. The cell's
            // colour is 15, so lit pixels are pure white.
            EXPECT_EQ(cell_pixel(image, 3, 4, x, line), (glyph[line] & (0x80 >> x)) ? 0xFFFFFFu : BLACK)
                << x << "," << line;
        }
        const bool eighth = glyph[line] & 0x01;
        eighth_lit_somewhere |= eighth;
        EXPECT_EQ(cell_pixel(image, 3, 4, 8, line), (c.repeats_eighth && eighth) ? 0xFFFFFFu : BLACK) << line;
    }
    // Each case has something in its eighth column, or it would show nothing.
    EXPECT_TRUE(eighth_lit_somewhere);
}

// The codes that repeat run from 0xC0 to 0xDF, and both ends are here. 0xB2 and 0xE5 stand
// outside, yet light their eighth column too, so a rule that copied it for every code would fail
// on them.
INSTANTIATE_TEST_SUITE_P(Codes, NinthColumnRule,
                         ::testing::Values(NinthColumn{0xC4, true},   // ─
                                           NinthColumn{0xCD, true},   // ═
                                           NinthColumn{0xC0, true},   // └, first of the range
                                           NinthColumn{0xDB, true},   // █
                                           NinthColumn{0xDF, true},   // ▀, last of the range
                                           NinthColumn{0xB2, false},  // ▓ before the range
                                           NinthColumn{0xE5, false},  // σ after it
                                           NinthColumn{'T', false}, NinthColumn{0xDE, true}),
                         kalvenkuru::testing::named_by([](const NinthColumn& c) {
                             return kalvenkuru::testing::case_name("code", c.code);
                         }));  // ▐

TEST(PixelScreen, BoxLinesJoinAcrossCells) {
    TextScreen screen;
    for (int column = 1; column <= 10; ++column) screen.at(1, column) = Cell{0xCD, 7};  // ═
    const PixelImage image = rendered_text(screen);
    int lines = 0;  // runs of lit scan lines
    bool last_lit = false;
    for (int y = 0; y < CELL_HEIGHT; ++y) {
        int lit = 0;
        // Ten cells make 90 pixels. If the ninth column stayed blank, a line would count 80 and
        // fail the check for gaps.
        for (int x = 0; x < 10 * CELL_WIDTH; ++x) lit += image.at(x, y) == 0xAAAAAA;
        EXPECT_TRUE(lit == 0 || lit == 10 * CELL_WIDTH) << "scan line " << y << " has gaps";
        // Counts only the step from a dark scan line to a lit one, so the thickness of a line does
        // not matter: dark, lit, lit, dark, lit counts two.
        lines += lit > 0 && !last_lit;
        last_lit = lit > 0;
    }
    EXPECT_EQ(lines, 2);  // the double line
}

// Every colour through a full block; colour 0 is black on black.
TEST(PixelScreen, TheSixteenColours) {
    constexpr Pixel EXPECTED[16] = {0x000000, 0x0000AA, 0x00AA00, 0x00AAAA, 0xAA0000, 0xAA00AA, 0xAA5500, 0xAAAAAA,
                                    0x555555, 0x5555FF, 0x55FF55, 0x55FFFF, 0xFF5555, 0xFF55FF, 0xFFFF55, 0xFFFFFF};
    TextScreen screen;
    for (int colour = 0; colour < 16; ++colour) screen.at(5, colour + 1) = Cell{0xDB, std::uint8_t(colour)};
    // A glyph with a shape of its own, in colour 0, must be as invisible as the block.
    screen.at(6, 1) = Cell{'@', 0};
    const PixelImage image = rendered_text(screen);
    for (int colour = 0; colour < 16; ++colour) {
        for (int x = 0; x < CELL_WIDTH; ++x)
            for (int y = 0; y < CELL_HEIGHT; ++y)
                ASSERT_EQ(cell_pixel(image, 5, colour + 1, x, y), EXPECTED[colour])
                    << colour << " at " << x << "," << y;
    }
    for (int x = 0; x < CELL_WIDTH; ++x)
        for (int y = 0; y < CELL_HEIGHT; ++y) EXPECT_EQ(cell_pixel(image, 6, 1, x, y), BLACK);
}

TEST(PixelScreen, ABlankScreenIsBlackAndTheWholeImageIsWritten) {
    // The buffer starts in a colour that is not black, so a pixel the renderer skips keeps
    // 0x123456 and fails. rendered_text would not do here: its buffer starts at zero, which is
    // black already.
    PixelImage image{TEXT_WIDTH, TEXT_HEIGHT, std::vector<Pixel>(std::size_t(TEXT_WIDTH) * TEXT_HEIGHT, 0x123456)};
    render_text(TextScreen{}, false, image.pixels);
    for (Pixel p : image.pixels) ASSERT_EQ(p, BLACK);
}

struct CursorCase {
    const char* name;
    int row, column;  // where the cursor stands
    std::uint8_t colour;
    bool visible;
    // Kept apart from column because the underline may be drawn elsewhere than where the cursor
    // stands, or not at all.
    int drawn_column;  // 0: no underline
    Pixel ink;
};

void PrintTo(const CursorCase& c, std::ostream* os) { *os << c.name; }

class Cursor : public ::testing::TestWithParam<CursorCase> {};

TEST_P(Cursor, TheTwoBottomScanLinesInTheCellsColour) {
    const CursorCase c = GetParam();
    TextScreen screen;
    // Spaces light no pixels, so all ink found in the row is the cursor's. The whole row gets the
    // colour because the underline takes it from the cell it is drawn in, which is column 80 when
    // the cursor stands at 81.
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) screen.at(c.row, column) = Cell{' ', c.colour};
    screen.cursor_row = c.row;
    screen.cursor_column = c.column;
    const PixelImage image = rendered_text(screen, c.visible);
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
        for (int x = 0; x < CELL_WIDTH; ++x) {
            for (int y = 0; y < CELL_HEIGHT; ++y) {
                // The underline is as wide as a glyph, 8 pixels, and leaves the ninth column
                // black. Columns count from 1, so a drawn_column of 0 matches none.
                const bool underline = column == c.drawn_column && x < 8 && y >= CELL_HEIGHT - 2;
                ASSERT_EQ(cell_pixel(image, c.row, column, x, y), underline ? c.ink : BLACK)
                    << "column " << column << " at " << x << "," << y;
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Cases, Cursor,
                         ::testing::Values(CursorCase{"on", 10, 20, 7, true, 20, 0xAAAAAA},
                                           CursorCase{"off_phase", 10, 20, 7, false, 0, 0},
                                           CursorCase{"yellow_cell", 1, 1, 14, true, 1, 0xFFFF55},
                                           CursorCase{"wrap_pending_stays_in_column_80", 25, 81, 7, true, 80, 0xAAAAAA},
                                           CursorCase{"hidden_cell_hides_it", 12, 5, 0, true, 5, BLACK}),
                         [](const auto& info) { return std::string(info.param.name); });

// 6-bit colour registers scaled to 8 bits: 0 is 0, 63 is 255, and the two top
// bits a register cannot hold are ignored.
TEST(PixelScreen, GraphicsThroughTheColourRegisters) {
    GraphicsScreen screen;
    const std::uint8_t registers[][3] = {{0, 0, 0}, {63, 63, 63}, {63, 0, 32}, {1, 31, 62}, {0xFF, 0x40, 0x7F}};
    // Each value v becomes v * 255 / 63, rounded: 1 gives 0x04, 31 gives 0x7D, 32 gives 0x82 and
    // 62 gives 0xFB. In the last row only the low six bits count, so 0xFF, 0x40 and 0x7F act as
    // 63, 0 and 63.
    const Pixel expected[] = {0x000000, 0xFFFFFF, 0xFF0082, 0x047DFB, 0xFF00FF};
    // Registers take three bytes each, red first, so register 201 starts at byte 603.
    for (int i = 0; i < 5; ++i)
        for (int c = 0; c < 3; ++c) screen.dac[(200 + i) * 3 + c] = registers[i][c];
    // The frame holds register numbers, not colours: pixel 7 gets 202 and must show expected[2].
    for (std::size_t at = 0; at < FRAME_BYTES; ++at) screen.frame[at] = static_cast<std::uint8_t>(200 + at % 5);
    const PixelImage image = rendered_graphics(screen);
    for (std::size_t at = 0; at < FRAME_BYTES; ++at) ASSERT_EQ(image.pixels[at], expected[at % 5]) << at;
    EXPECT_EQ(dac_colour(screen.dac, 0), BLACK);  // registers left at 0
}

}  // namespace
}  // namespace kalvenkuru::testing
