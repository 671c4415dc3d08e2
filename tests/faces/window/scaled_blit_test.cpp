/*
 * Checks pixel by pixel that an image scaled into an SDL surface lands where it should, and that
 * redrawing one part equals redrawing everything. pattern makes the source image, surface_of a
 * blank target in the pixel format under test, and pixel_at reads the target back as 0xRRGGBB, so
 * one expected value serves each format. The second test draws the old image first and the changed
 * part over it, since a partial draw builds on the pixels already there.
 */
#include "faces/window/scaled_blit.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "support/case_names.hpp"

namespace kalvenkuru::testing {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// Each format used here has 32 bits per pixel, which pixel_at relies on when it indexes a row as
// Uint32.
SurfacePtr surface_of(int width, int height, Uint32 format) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, format), &SDL_FreeSurface};
}

Pixel pixel_at(const SDL_Surface& surface, int x, int y) {
    // The pitch counts bytes, not pixels, and may exceed the row's width, so the row is found in
    // bytes before the cast.
    const auto* row = static_cast<const Uint8*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch;
    Uint8 r, g, b;
    SDL_GetRGB(reinterpret_cast<const Uint32*>(row)[x], surface.format, &r, &g, &b);
    return Pixel(r) << 16 | Pixel(g) << 8 | b;
}

// A small image where every pixel differs from its neighbours.
std::vector<Pixel> pattern(int width, int height) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(width) * height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            pixels[std::size_t(y) * width + x] = Pixel(x * 40) << 16 | Pixel(y * 40) << 8 | 0x11;
    return pixels;
}

class ScaledBlit : public ::testing::TestWithParam<Uint32> {};

TEST_P(ScaledBlit, WholeScaleRepeatsEachPixelAndBordersAreBlack) {
    const std::vector<Pixel> pixels = pattern(4, 3);
    const auto surface = surface_of(14, 8, GetParam());
    const Area area{1, 1, 12, 6};  // three times as wide, twice as high
    draw_scaled(*surface, Image{pixels, 4, 3}, area);
    for (int y = 0; y < 8; ++y) {
        for (int x = 0; x < 14; ++x) {
            const bool inside = x >= 1 && x < 13 && y >= 1 && y < 7;
            // Takes off the border of one, then divides by the scale: window pixel 7,4 comes from
            // image column (7 - 1) / 3 = 2 and row (4 - 1) / 2 = 1, index 6.
            const Pixel expected = inside ? pixels[std::size_t((y - 1) / 2) * 4 + (x - 1) / 3] : 0;
            ASSERT_EQ(pixel_at(*surface, x, y), expected) << x << "," << y;
        }
    }
}

// The cursor's cell drawn again alone gives exactly the pixels a whole frame
// gives, at any scale, and says which part of the window changed: every
// pixel that blends in a pixel of the cell, and no other.
TEST_P(ScaledBlit, APartDrawnAgainMatchesTheWholeFrame) {
    std::vector<Pixel> before = pattern(9, 7), after = before;
    const Area part{3, 2, 4, 3};
    for (int y = part.y; y < part.y + part.height; ++y)
        for (int x = part.x; x < part.x + part.width; ++x) after[std::size_t(y) * 9 + x] = 0xFFFFFF;
    for (const Area area : {Area{2, 1, 23, 17}, Area{1, 1, 7, 5}}) {  // larger and smaller, no whole scale
        // old keeps the picture from before, so that the changed pixels can be found by comparison
        // with whole.
        const auto whole = surface_of(27, 19, GetParam()), old = surface_of(27, 19, GetParam());
        const auto partly = surface_of(27, 19, GetParam());
        draw_scaled(*whole, Image{after, 9, 7}, area);
        draw_scaled(*old, Image{before, 9, 7}, area);
        draw_scaled(*partly, Image{before, 9, 7}, area);
        const std::vector<SDL_Rect> parts =
            kalvenkuru::ScaledBlit(9, 7, area).draw_parts(*partly, Image{after, 9, 7}, {&part, 1});
        ASSERT_EQ(parts.size(), 1u);
        const SDL_Rect changed = parts[0];
        // The bounds start inside out, so the first changed pixel sets all four. right and bottom
        // lie one past the last changed pixel, to match x + w and y + h.
        int left = 27, right = 0, top = 19, bottom = 0;
        for (int y = 0; y < 19; ++y) {
            for (int x = 0; x < 27; ++x) {
                ASSERT_EQ(pixel_at(*partly, x, y), pixel_at(*whole, x, y)) << x << "," << y;
                if (pixel_at(*whole, x, y) == pixel_at(*old, x, y)) continue;
                left = std::min(left, x), right = std::max(right, x + 1);
                top = std::min(top, y), bottom = std::max(bottom, y + 1);
            }
        }
        EXPECT_EQ(changed.x, left);
        EXPECT_EQ(changed.y, top);
        EXPECT_EQ(changed.x + changed.w, right);
        EXPECT_EQ(changed.y + changed.h, bottom);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Formats, ScaledBlit, ::testing::Values(SDL_PIXELFORMAT_RGB888, SDL_PIXELFORMAT_ARGB8888, SDL_PIXELFORMAT_ABGR8888),
    kalvenkuru::testing::named_by([](const Uint32& c) {
        // SDL_PIXELFORMAT_RGB888 becomes RGB888 in the test's name.
        return std::string(SDL_GetPixelFormatName(c)).substr(std::string("SDL_PIXELFORMAT_").size());
    }));

}  // namespace
}  // namespace kalvenkuru::testing
