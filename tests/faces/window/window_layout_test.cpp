#include "faces/window/window_layout.hpp"

#include <gtest/gtest.h>

namespace kalvenkuru::testing {
namespace {

struct Layout {
    const char* name;
    int window_width, window_height, image_width, image_height;
    PixelShape shape;
    Area area;
};

void PrintTo(const Layout& l, std::ostream* os) { *os << l.name; }

class PictureArea : public ::testing::TestWithParam<Layout> {};

TEST_P(PictureArea, KeepsTheShapeBetweenBlackBorders) {
    const Layout& l = GetParam();
    EXPECT_EQ(picture_area(l.window_width, l.window_height, l.image_width, l.image_height, l.shape), l.area);
}

constexpr auto MONITOR = PixelShape::Monitor;
constexpr auto SQUARE = PixelShape::Square;
INSTANTIATE_TEST_SUITE_P(
    Windows, PictureArea,
    ::testing::Values(Layout{"TextIn4By3", 960, 720, 720, 400, MONITOR, {0, 0, 960, 720}},
                      Layout{"GraphicsIn4By3", 960, 720, 320, 200, MONITOR, {0, 0, 960, 720}},
                      Layout{"WideWindowHasSideBorders", 1920, 1080, 720, 400, MONITOR, {240, 0, 1440, 1080}},
                      Layout{"TallWindowHasTopAndBottomBorders", 800, 1000, 320, 200, MONITOR, {0, 200, 800, 600}},
                      Layout{"SquareTextAtOnce", 720, 400, 720, 400, SQUARE, {0, 0, 720, 400}},
                      Layout{"SquareGraphicsTwiceInTheTextWindow", 720, 400, 320, 200, SQUARE, {40, 0, 640, 400}},
                      Layout{"SquareByWholeNumbers", 1920, 1080, 720, 400, SQUARE, {240, 140, 1440, 800}},
                      Layout{"SquareSmallerThanOnceStillFits", 360, 400, 720, 400, SQUARE, {0, 100, 360, 200}},
                      Layout{"NoWindowNoArea", 0, 0, 720, 400, MONITOR, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowLayout, FirstSizeLeavesRoomOnTheDesktop) {
    EXPECT_EQ(first_window_size(1920, 1080, MONITOR), (Area{0, 0, 1280, 960}));
    EXPECT_EQ(first_window_size(3840, 2160, MONITOR), (Area{0, 0, 2560, 1920}));
    EXPECT_EQ(first_window_size(1024, 768, MONITOR), (Area{0, 0, 640, 480}));
    EXPECT_EQ(first_window_size(1024, 768, SQUARE), (Area{0, 0, 720, 400}));
    EXPECT_EQ(first_window_size(1920, 1080, SQUARE), (Area{0, 0, 1440, 800}));
    EXPECT_EQ(first_window_size(320, 240, MONITOR), (Area{0, 0, 640, 480}));  // never smaller than once
}

}  // namespace
}  // namespace kalvenkuru::testing
