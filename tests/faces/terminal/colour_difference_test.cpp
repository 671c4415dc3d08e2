// Colours as the eye sees them, block symbols as pixels, and the pictures in
// few colours: a night sky stays a night sky.
#include "faces/terminal/colour_difference.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace kalvenkuru {
namespace {

TEST(ColourDifference, FollowsTheEyeNotTheNumbers) {
    EXPECT_NEAR(colour_difference(0x000000, 0xFFFFFF), 100, 0.1);
    EXPECT_EQ(colour_difference(0x336699, 0x336699), 0);
    EXPECT_NEAR(colour_difference(0x102030, 0x405060), colour_difference(0x405060, 0x102030), 1e-9);
    // A dark night blue is nearer black than the terminal's blue.
    const std::uint32_t night = 0x101030, blue = 0x0000CD;
    EXPECT_LT(colour_difference(night, 0x000000), colour_difference(night, blue));
    // Equal steps of green look larger than equal steps of blue.
    EXPECT_GT(colour_difference(0x000000, 0x008000), colour_difference(0x000000, 0x000080));
}

struct BlockCase {
    char32_t symbol;
    int pen_pixels;  // of the 64, counting shades by their share of light
    int top_left;    // its share of pen, 0 to 255
};

// A white pen on black paper shows each block symbol's share of the cell.
TEST(CellsAsPixels, EachBlockSymbolCoversItsShare) {
    for (const BlockCase& c : std::initializer_list<BlockCase>{{U' ', 0, 0},
                                                               {U'█', 64, 255},
                                                               {U'▀', 32, 255},
                                                               {U'▄', 32, 0},
                                                               {U'▂', 16, 0},
                                                               {U'▉', 56, 255},
                                                               {U'▏', 8, 255},
                                                               {U'▐', 32, 0},
                                                               {U'▔', 8, 255},
                                                               {U'▕', 8, 0},
                                                               {U'▗', 16, 0},
                                                               {U'▘', 16, 255},
                                                               {U'▚', 32, 255},
                                                               {U'▟', 48, 0},
                                                               {U'░', 16, 64},
                                                               {U'▒', 32, 128},
                                                               {U'A', 0, 0},
                                                               {U'⠿', 0, 0}}) {
        const auto pixels = cells_as_pixels({{c.symbol, 0xFFFFFF, 0x000000}}, 1, 1);
        ASSERT_EQ(pixels.size(), 64u);
        double light = 0;
        for (std::uint32_t pixel : pixels) light += linear_of(pixel).red;
        EXPECT_NEAR(light, c.pen_pixels, 0.2) << static_cast<int>(c.symbol);
        EXPECT_NEAR(linear_of(pixels[0]).red * 255, c.top_left, 1) << static_cast<int>(c.symbol);
    }
}

// A night scene: a dark violet sky over a grey-blue wall, a lit window.
GraphicsScreen night() {
    GraphicsScreen screen;
    for (int y = 0; y < FRAME_HEIGHT; ++y)
        for (int x = 0; x < FRAME_WIDTH; ++x)
            screen.frame[y * FRAME_WIDTH + x] = y < 100 ? 1 : (x / 40 % 2 && y / 20 % 2 ? 3 : 2);
    const std::uint8_t colours[][3] = {{0, 0, 0}, {7, 6, 16}, {20, 21, 28}, {60, 50, 20}};
    for (int i = 0; i < 4; ++i)
        for (int k = 0; k < 3; ++k) screen.dac[i * 3 + k] = colours[i][k];
    return screen;
}

// How far a cell looks from black, its pixels' light mixed as from a step away.
double seen_from_black(const std::vector<std::uint32_t>& pixels, int column, int row) {
    Linear mean;
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 8; ++x) {
            const Linear light =
                linear_of(pixels[static_cast<std::size_t>(row * 8 + y) * SCREEN_COLUMNS * 8 + column * 8 + x]);
            mean = {mean.red + light.red / 64, mean.green + light.green / 64, mean.blue + light.blue / 64};
        }
    }
    const Oklab seen = oklab_of(mean), black = oklab_of({});
    return 100 * std::hypot(seen.lightness - black.lightness, seen.a - black.a, seen.b - black.b);
}

TEST(LowColourPictures, TheNightStaysDarkAndNearThePicture) {
    const GraphicsScreen screen = night();
    struct Limit {
        const char* name;
        PictureForm form;
        double difference, worst;
    };
    for (const Limit& limit :
         {Limit{"truecolour", PictureForm::TrueColourSymbols, 1, 2}, Limit{"256", PictureForm::Colour256Symbols, 3, 4},
          Limit{"16", PictureForm::Colour16Symbols, 8, 8}, Limit{"8", PictureForm::Colour8Symbols, 10, 18}}) {
        const auto cells =
            symbol_cells(screen, SCREEN_COLUMNS, SCREEN_ROWS, limit.form, symbol_style(limit.form, false));
        const PictureDifference difference = picture_difference(screen, cells, SCREEN_COLUMNS, SCREEN_ROWS);
        EXPECT_LT(difference.mean, limit.difference) << limit.name;
        // Nowhere a patch of the wrong colour: the sky no black band over a
        // blue one, the wall no solid blue.
        EXPECT_LT(difference.worst, limit.worst) << limit.name;
        // Every cell of the sky (the top rows) looks dark, none as light as
        // the wall (45 from black).
        const auto pixels = cells_as_pixels(cells, SCREEN_COLUMNS, SCREEN_ROWS);
        for (int row = 0; row < 5; ++row)
            for (int column = 0; column < SCREEN_COLUMNS; ++column)
                EXPECT_LT(seen_from_black(pixels, column, row), 40) << limit.name << " cell " << column << ", " << row;
    }
}

}  // namespace
}  // namespace kalvenkuru
