#include "services/pixels/pixel_scaler.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "support/case_names.hpp"

namespace kalvenkuru::testing {
namespace {

// A row of the text screen as strokes: in every cell a stroke one pixel wide
// and one two pixels wide, as the thin and the bold fonts draw them. The 80
// cells put them at every phase of a scale that is no whole number.
struct Stroke {
    int at, width;
};

std::vector<Stroke> strokes_of_a_row(int cells) {
    std::vector<Stroke> strokes;
    for (int cell = 0; cell < cells; ++cell) {
        strokes.push_back({cell * CELL_WIDTH + 1, 1});
        strokes.push_back({cell * CELL_WIDTH + 4, 2});
    }
    return strokes;
}

// One stroke alone, white on black, scaled along one axis.
std::vector<double> scaled_stroke(const Stroke& stroke, int size, int target, bool across) {
    std::vector<Pixel> line(static_cast<std::size_t>(size));
    std::fill_n(line.begin() + stroke.at, stroke.width, Pixel{0xFFFFFF});
    const Image image{line, across ? size : 1, across ? 1 : size};
    const std::vector<Pixel> scaled = scaled_pixels(image, across ? target : 1, across ? 1 : target);
    std::vector<double> ink;
    for (Pixel pixel : scaled) ink.push_back((pixel & 0xFF) / 255.0);
    return ink;
}

struct Scale {
    const char* name;
    int size, target;
    bool across;  // the strokes stand across the columns (upright ones)
};

void PrintTo(const Scale& scale, std::ostream* os) { *os << scale.name; }

class StrokesScaled : public ::testing::TestWithParam<Scale> {};

// Every stroke comes out as wide as the scale makes it, whatever its phase,
// blended at most in one pixel at each edge (nearest pixels would give a
// one-pixel stroke one pixel here and two there); from twice up with a solid
// core. Below once, each stroke keeps its ink and shows: none disappears.
TEST_P(StrokesScaled, EveryStrokeKeepsOneWidth) {
    const Scale& scale = GetParam();
    const double factor = static_cast<double>(scale.target) / scale.size;
    for (const Stroke& stroke : strokes_of_a_row(scale.size / CELL_WIDTH)) {
        const std::vector<double> ink = scaled_stroke(stroke, scale.size, scale.target, scale.across);
        double total = 0, peak = 0;
        for (double value : ink) total += value, peak = std::max(peak, value);
        const double width = stroke.width * factor;
        SCOPED_TRACE("stroke at " + std::to_string(stroke.at) + ", " + std::to_string(stroke.width) + " wide");
        EXPECT_NEAR(total, width, 0.02);
        EXPECT_GE(peak, std::min(1.0, width / 2) - 0.01);
        if (width >= 2) {
            EXPECT_EQ(peak, 1.0);
        }
        const auto lit = std::count_if(ink.begin(), ink.end(), [](double value) { return value > 0; });
        EXPECT_LE(lit, static_cast<long>(std::ceil(width)) + 1) << "blurred";
    }
}

INSTANTIATE_TEST_SUITE_P(
    Factors, StrokesScaled,
    ::testing::Values(Scale{"TextIn320Wide", 720, 320, true}, Scale{"TextIn480Wide", 720, 480, true},
                      Scale{"TextIn640Wide", 720, 640, true}, Scale{"TextOnce", 720, 720, true},
                      Scale{"TextIn900Wide", 720, 900, true}, Scale{"TextIn960Wide", 720, 960, true},
                      Scale{"TextIn1000Wide", 720, 1000, true}, Scale{"TextIn1280Wide", 720, 1280, true},
                      Scale{"TextIn1700Wide", 720, 1700, true}, Scale{"TextTwice", 720, 1440, true},
                      Scale{"TextIn1920Wide", 720, 1920, true}, Scale{"TextIn2560Wide", 720, 2560, true},
                      Scale{"RowsIn360High", 400, 360, false}, Scale{"RowsIn480High", 400, 480, false},
                      Scale{"RowsIn1080High", 400, 1080, false}),
    named_by([](const Scale& scale) { return std::string(scale.name); }));

// A whole factor repeats each pixel and blends nothing.
TEST(PixelScaler, WholeFactorsRepeatPixels) {
    const std::vector<Pixel> pixels = {0x102030, 0xFFFFFF, 0x000000, 0xAA5500, 0x0000AA, 0x55FF55};
    const std::vector<Pixel> scaled = scaled_pixels(Image{pixels, 3, 2}, 9, 4);
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 9; ++x) ASSERT_EQ(scaled[std::size_t(y) * 9 + x], pixels[std::size_t(y / 2) * 3 + x / 3]);
}

// A plain colour stays that colour at every scale: the weights add up.
TEST(PixelScaler, PlainColourStaysPlain) {
    const std::vector<Pixel> pixels(720 * 4, 0xAA5500);
    for (const int width : {319, 480, 500, 719, 721, 961, 1999}) {
        const std::vector<Pixel> scaled = scaled_pixels(Image{pixels, 720, 4}, width, 7);
        EXPECT_TRUE(std::all_of(scaled.begin(), scaled.end(), [](Pixel p) { return p == 0xAA5500; })) << width;
    }
}

}  // namespace
}  // namespace kalvenkuru::testing
