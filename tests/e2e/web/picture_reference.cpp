// The opening picture as the shared renderer draws it, as RGB bytes, for the
// web page's test to compare the canvas with.
//   picture_reference <palette file> <image file> <output file>
#include <cstdio>
#include <fstream>
#include <vector>

#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"
#include "services/pixels/pixel_screen.hpp"

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    if (argc != 4) {
        std::fprintf(stderr, "usage: picture_reference <palette> <image> <output>\n");
        return 2;
    }
    std::ifstream palette_file(argv[1]);
    std::ifstream image_file(argv[2], std::ios::binary);
    Palette palette{};
    GraphicsScreen screen;
    if (read_palette(palette_file, palette) || load_image(image_file, screen.frame)) {
        std::fprintf(stderr, "picture_reference: cannot read the picture\n");
        return 1;
    }
    for (std::size_t i = 0; i < DAC_VALUES; ++i) screen.dac[i] = palette[i] & 0x3F;
    std::vector<Pixel> pixels(FRAME_BYTES);
    render_graphics(screen, pixels);
    std::ofstream out(argv[3], std::ios::binary);
    for (const Pixel pixel : pixels) {
        const char rgb[3] = {static_cast<char>(pixel >> 16), static_cast<char>(pixel >> 8), static_cast<char>(pixel)};
        out.write(rgb, 3);
    }
    return out ? 0 : 1;
}
