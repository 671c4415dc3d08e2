// Compares a screenshot of the window (square pixels) with the renderer's
// pixels for the same screen: the image must stand centred at its largest
// whole scale between black borders, every pixel as rendered, except the
// cursor's underline, which may be in either phase of its blink.
//
//   compare_shot SCREENSHOT.png RENDERED.png   (exit 0: the same screen)
//
// With --whole, the screenshot must be the image itself, pixel for pixel: a
// whole window as the window's golden images show it at any size.
#include <cstdio>
#include <set>
#include <string_view>
#include <utility>

#include "pixel_png.hpp"

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    using namespace kalvenkuru::testing;
    const bool whole = argc == 4 && std::string_view(argv[1]) == "--whole";
    if (argc != 3 && !whole) {
        std::fputs("usage: compare_shot [--whole] SCREENSHOT.png RENDERED.png\n", stderr);
        return 2;
    }
    const auto shot = read_pixel_png(argv[argc - 2]);
    const auto rendered = read_pixel_png(argv[argc - 1]);
    if (!shot || !rendered) {
        std::fputs("compare_shot: cannot read the images\n", stderr);
        return 2;
    }
    if (whole) {
        if (shot->width != rendered->width || shot->height != rendered->height) {
            std::printf("the window is %d x %d, the image %d x %d\n", shot->width, shot->height, rendered->width,
                        rendered->height);
            return 1;
        }
        long differing = 0;
        for (std::size_t i = 0; i < shot->pixels.size(); ++i) differing += shot->pixels[i] != rendered->pixels[i];
        if (differing > 0) std::printf("%ld pixels differ\n", differing);
        return differing > 0 ? 1 : 0;
    }
    const int scale = std::min(shot->width / rendered->width, shot->height / rendered->height);
    if (scale < 1) {
        std::printf("the window (%d x %d) is smaller than the screen\n", shot->width, shot->height);
        return 1;
    }
    const int left = (shot->width - rendered->width * scale) / 2, top = (shot->height - rendered->height * scale) / 2;
    const bool text = rendered->width == TEXT_WIDTH;
    std::set<std::pair<int, int>> cells_differing;
    long differing = 0;
    for (int y = 0; y < shot->height; ++y) {
        for (int x = 0; x < shot->width; ++x) {
            const int ix = (x - left) / scale, iy = (y - top) / scale;
            const bool inside = x >= left && y >= top && ix < rendered->width && iy < rendered->height;
            const Pixel expected = inside ? rendered->at(ix, iy) : 0;
            if (shot->at(x, y) == expected) continue;
            const bool underline = text && inside && iy % CELL_HEIGHT >= CELL_HEIGHT - 2 && ix % CELL_WIDTH < 8;
            if (underline) {
                cells_differing.insert({iy / CELL_HEIGHT, ix / CELL_WIDTH});
            } else {
                if (differing++ == 0)
                    std::printf("first difference at %d,%d: %06X, rendered %06X\n", x, y, shot->at(x, y), expected);
            }
        }
    }
    if (differing > 0 || cells_differing.size() > 1) {
        std::printf("%ld pixels differ, underlines in %zu cells\n", differing, cells_differing.size());
        return 1;
    }
    return 0;
}
