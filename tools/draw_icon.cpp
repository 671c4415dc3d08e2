// Draws the game's desktop icon as a PNG file of the size asked for.
//
//   draw_icon OUTPUT.png SIZE
#include <png.h>

#include <cstdio>
#include <cstdlib>

#include "services/pixels/icon.hpp"

int main(int argc, char** argv) {
    const int size = argc == 3 ? std::atoi(argv[2]) : 0;
    if (size < 16 || size > 1024) {
        std::fputs("usage: draw_icon OUTPUT.png SIZE (16 to 1024)\n", stderr);
        return 2;
    }
    const auto bytes = kalvenkuru::icon_pixels(size);
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(size);
    png.height = static_cast<png_uint_32>(size);
    png.format = PNG_FORMAT_RGBA;
    if (!png_image_write_to_file(&png, argv[1], 0, bytes.data(), 0, nullptr)) {
        std::fprintf(stderr, "draw_icon: %s: %s\n", argv[1], png.message);
        return 1;
    }
    return 0;
}
