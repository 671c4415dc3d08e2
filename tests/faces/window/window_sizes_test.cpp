// The hub as the window shows it at three sizes, compared pixel for pixel with
// images checked by eye: narrower than the text screen (every stroke still
// there), wide and low as in a window beside others, and larger than once but
// less than twice. The same images are what the window's screenshots must be
// (tests/e2e/window_sizes_test.sh). To make them again after a deliberate
// change: KALVENKURU_UPDATE_FIXTURES=1 kalvenkuru_window_tests, then look at them.
#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "faces/window/scaled_blit.hpp"
#include "pixel_png.hpp"
#include "support/case_names.hpp"

namespace kalvenkuru::testing {
namespace {

struct WindowSize {
    int width, height;
};

void PrintTo(const WindowSize& size, std::ostream* os) { *os << size.width << "x" << size.height; }

std::string fixture(const std::string& name) { return std::string(PIXEL_FIXTURES "/") + name + ".png"; }

class HubInAWindow : public ::testing::TestWithParam<WindowSize> {};

TEST_P(HubInAWindow, IsTheImageCheckedByEye) {
    const auto hub = read_pixel_png(fixture("hub"));
    ASSERT_TRUE(hub);
    const WindowSize size = GetParam();
    const std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormat(0, size.width, size.height, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface);
    draw_scaled(*surface, Image{hub->pixels, hub->width, hub->height},
                picture_area(size.width, size.height, hub->width, hub->height, PixelShape::Monitor));
    PixelImage shown{size.width, size.height, {}};
    for (int y = 0; y < size.height; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface->pixels) + y * surface->pitch);
        for (int x = 0; x < size.width; ++x) shown.pixels.push_back(row[x] & 0xFFFFFF);
    }
    const std::string name = "hub_" + std::to_string(size.width) + "x" + std::to_string(size.height);
    if (std::getenv("KALVENKURU_UPDATE_FIXTURES")) {
        ASSERT_TRUE(write_pixel_png(fixture(name), shown));
        return;
    }
    const auto golden = read_pixel_png(fixture(name));
    ASSERT_TRUE(golden) << "no fixture " << fixture(name);
    EXPECT_TRUE(*golden == shown) << name << ": pixels differ from " << fixture(name);
}

INSTANTIATE_TEST_SUITE_P(Sizes, HubInAWindow,
                         ::testing::Values(WindowSize{480, 360}, WindowSize{1000, 500}, WindowSize{1024, 768}),
                         named_by([](const WindowSize& size) { return case_name(size.width, size.height); }));

}  // namespace
}  // namespace kalvenkuru::testing
