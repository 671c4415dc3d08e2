// Colours as the eye sees them, block symbols as pixels, and the pictures in
// few colours: a night sky stays a night sky.
#include "faces/terminal/colour_difference.hpp"

#include <gtest/gtest.h>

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
    int pen_pixels;  // of the 64, counting shades by their share
    int top_left;    // 255 when the top-left pixel is pen
};

TEST(BlockPixels, EachBlockSymbolCoversItsShare) {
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
                                                               {U'▒', 32, 128}}) {
        const auto pixels = block_pixels(c.symbol);
        ASSERT_TRUE(pixels) << static_cast<int>(c.symbol);
        int total = 0;
        for (auto value : *pixels) total += value;
        EXPECT_EQ((total + 127) / 255, c.pen_pixels) << static_cast<int>(c.symbol);
        EXPECT_EQ((*pixels)[0], c.top_left) << static_cast<int>(c.symbol);
    }
    EXPECT_FALSE(block_pixels(U'A'));
    EXPECT_FALSE(block_pixels(U'⠿'));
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

TEST(LowColourPictures, TheNightStaysDarkAndNearThePicture) {
    const GraphicsScreen screen = night();
    struct Limit {
        PictureForm form;
        double difference, worst;
    };
    for (const Limit& limit :
         {Limit{PictureForm::TrueColourSymbols, 2, 2}, Limit{PictureForm::Colour256Symbols, 8, 10},
          Limit{PictureForm::Colour16Symbols, 14, 16}, Limit{PictureForm::Colour8Symbols, 16, 26}}) {
        ChafaCanvas* canvas =
            symbol_canvas(screen, SCREEN_COLUMNS, SCREEN_ROWS, limit.form, symbol_style(limit.form, false));
        const auto cells = symbol_cells(canvas, SCREEN_COLUMNS, SCREEN_ROWS);
        chafa_canvas_unref(canvas);
        const std::string name(picture_form_name(limit.form));
        const PictureDifference difference = picture_difference(screen, cells, SCREEN_COLUMNS, SCREEN_ROWS);
        EXPECT_LT(difference.mean, limit.difference) << name;
        // Nowhere a patch of the wrong colour: the wall is no solid blue.
        EXPECT_LT(difference.worst, limit.worst) << name;
        // The sky (the top rows) is drawn in dark colours only: nothing of it
        // is as light as the wall, nor any purple or magenta.
        for (int i = 0; i < 5 * SCREEN_COLUMNS; ++i) {
            for (std::uint32_t colour : {cells[i].pen, cells[i].paper}) {
                if (cells[i].symbol == U' ' && colour == cells[i].pen) continue;
                EXPECT_LT(colour_difference(colour, 0x000000), 35)
                    << name << " cell " << i << std::hex << " " << colour;
                const int red = colour >> 16, blue = colour & 255;
                EXPECT_FALSE(red > 96 && blue > 96) << name << " cell " << i << std::hex << " " << colour;
            }
        }
    }
}

}  // namespace
}  // namespace kalvenkuru
