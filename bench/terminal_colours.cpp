// How close the pictures come in each symbol form: the game's two pictures
// drawn in block symbols in true colour, 256, 16 and 8 colours, in the style
// the game uses (with fewer colours its own choice of cells, also as the text
// console gets it) and in chafa's styles tried beside it, each given as the
// colour difference to the picture itself (OKLab distance x 100; lower is
// closer): the mean over blocks of half a cell and the worst over any four
// cells by two.
//
//   terminal_colours [PICTURE_FOLDER [PNG_FOLDER]]
//
// With a PNG folder, every drawing is also written there as a PNG (8 x 8
// pixels a cell), beside the picture itself, to be looked at side by side.
#include <png.h>

#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "faces/terminal/colour_difference.hpp"
#include "faces/terminal/picture_symbols.hpp"
#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"

namespace {

using namespace kalvenkuru;

// True only when both files opened and both readers succeeded: read_palette and load_image give a
// value that tests true on an error. The chain stops at the first failure, so after false the
// screen may be unfilled or partly filled and must not be drawn.
bool read_picture(const std::string& base, GraphicsScreen& screen) {
    std::ifstream palette_file(base + ".pal", std::ios::binary), image_file(base + ".kuv", std::ios::binary);
    Palette palette{};
    if (!palette_file || !image_file || read_palette(palette_file, palette) || load_image(image_file, screen.frame))
        return false;
    // Only the low six bits are kept, the 0 to 63 range of a VGA DAC value: 0x7F becomes 0x3F.
    for (std::size_t i = 0; i < DAC_VALUES; ++i) screen.dac[i] = palette[i] & 0x3F;
    return true;
}

// Pixels are 0xRRGGBB, row by row from the top, and there must be at least width x height of them,
// as the count is not checked here. A failed write is reported on stderr and the bench goes on,
// since the figures don't depend on the PNGs.
void write_png(const std::string& path, const std::vector<std::uint32_t>& pixels, int width, int height) {
    std::vector<std::uint8_t> bytes;
    bytes.reserve(pixels.size() * 3);
    for (std::uint32_t pixel : pixels) {
        // Each cast keeps the low byte of the shifted value, so 0x123456 is stored as 0x12, 0x34,
        // 0x56, the order PNG_FORMAT_RGB expects.
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 16));
        bytes.push_back(static_cast<std::uint8_t>(pixel >> 8));
        bytes.push_back(static_cast<std::uint8_t>(pixel));
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(width);
    png.height = static_cast<png_uint_32>(height);
    png.format = PNG_FORMAT_RGB;
    // A row stride of 0 tells libpng that the rows follow each other without padding, as they do
    // in bytes.
    if (!png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr))
        std::fprintf(stderr, "%s: %s\n", path.c_str(), png.message);
}

// The name is not owned: it has to outlive the entry, as the string literals in the table do.
struct Tried {
    const char* name;
    SymbolStyle style;
};

// Works on its own copy of the style, so the caller's stays as it was and the fields not set here
// carry over. CHAFA_SYMBOL_TAG_NONE means "keep the symbols the style already has", not "draw with
// none".
SymbolStyle with(SymbolStyle style, ChafaColorSpace space, ChafaDitherMode dither, int grain = 4,
                 ChafaSymbolTags symbols = CHAFA_SYMBOL_TAG_NONE) {
    style.colour_space = space;
    style.dither = dither;
    style.dither_grain = grain;
    if (symbols != CHAFA_SYMBOL_TAG_NONE) style.symbols = symbols;
    return style;
}

// Used in the table and in the PNG names, so two forms sharing a label would overwrite each
// other's files. Any form not listed falls to "8"; a form added to the loop in main needs its own
// case.
const char* form_label(PictureForm form) {
    switch (form) {
        case PictureForm::TrueColourSymbols:
            return "truecolour";
        case PictureForm::Colour256Symbols:
            return "256";
        case PictureForm::Colour16Symbols:
            return "16";
        default:
            return "8";
    }
}

}  // namespace

int main(int argc, char** argv) {
    // Without an argument the pictures are looked for beside the game's binary: the path is cut at
    // its last slash, so /a/b/game gives /a/b.
    const std::string folder =
        argc > 1 ? argv[1] : std::string(KALVENKURU_BINARY).substr(0, std::string(KALVENKURU_BINARY).rfind('/'));
    const std::string png_folder = argc > 2 ? argv[2] : "";
    chafa_set_n_threads(1);

    // Joining enumerators with | gives an integer in C++, hence the cast back to the tag type.
    const auto block_symbols = static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_SPACE);
    const auto halves =
        static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_SPACE);
    const auto quads = static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_QUAD | CHAFA_SYMBOL_TAG_HALF |
                                                    CHAFA_SYMBOL_TAG_SOLID | CHAFA_SYMBOL_TAG_SPACE);
    std::printf(
        "Pictures in symbols, 80 x 25 cells: colour difference to the picture (OKLab x 100),\n"
        "the mean and the worst over any four cells by two\n");
    std::printf("    %-10s %-36s %6s %6s\n", "", "", "mean", "worst");
    for (const char* name : {"vansu", "vansu2"}) {
        GraphicsScreen screen;
        if (!read_picture(folder + "/" + name, screen)) {
            std::fprintf(stderr, "no picture %s in %s\n", name, folder.c_str());
            return 1;
        }
        if (!png_folder.empty()) {
            std::vector<std::uint32_t> picture;
            const auto rgba = rgba_pixels(screen, SCREEN_COLUMNS * 8, SCREEN_ROWS * 8);
            // Four bytes a pixel go in and the alpha is dropped: 1, 2, 3, 255 becomes 0x010203,
            // the form write_png takes.
            for (std::size_t i = 0; i < rgba.size(); i += 4)
                picture.push_back((std::uint32_t{rgba[i]} << 16) | (std::uint32_t{rgba[i + 1]} << 8) | rgba[i + 2]);
            write_png(png_folder + "/" + name + "-picture.png", picture, SCREEN_COLUMNS * 8, SCREEN_ROWS * 8);
        }
        std::printf("  %s\n", name);
        for (PictureForm form : {PictureForm::TrueColourSymbols, PictureForm::Colour256Symbols,
                                 PictureForm::Colour16Symbols, PictureForm::Colour8Symbols}) {
            const SymbolStyle game = symbol_style(form, false);
            // chafa's choice in the styles tried beside the game's.
            SymbolStyle chafa_style = game;
            // Changed on the copy only, so the first row is still measured with the game's own
            // setting.
            chafa_style.palette_cells = false;
            const SymbolStyle shades = with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED, 1,
                                            static_cast<ChafaSymbolTags>(block_symbols | CHAFA_SYMBOL_TAG_STIPPLE));
            SymbolStyle brightened = shades;
            brightened.preprocessing = true;
            // The order matters: the first entry's row carries the form's label, and the index
            // ends up in the PNG's name, so an entry put in the middle renumbers the files after
            // it. Where no symbol set is passed, the row keeps that of the game's style.
            const std::vector<Tried> tried = {
                {"the game's style", game},
                {"the game's, for the text console", symbol_style(form, true)},
                {"DIN99d, ordered, grain 1, shades", shades},
                {"the same, brightened", brightened},
                {"DIN99d, ordered, grain 1, halves",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED, 1, halves)},
                {"DIN99d, ordered, grain 1, no shades",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED, 1, block_symbols)},
                {"DIN99d, ordered, grain 2, no shades",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED, 2, block_symbols)},
                {"RGB, no mixing", with(chafa_style, CHAFA_COLOR_SPACE_RGB, CHAFA_DITHER_MODE_NONE)},
                {"DIN99d, no mixing", with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_NONE)},
                {"RGB, ordered", with(chafa_style, CHAFA_COLOR_SPACE_RGB, CHAFA_DITHER_MODE_ORDERED)},
                {"DIN99d, ordered", with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED)},
                {"DIN99d, ordered, fine", with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_ORDERED, 2)},
                {"RGB, diffusion", with(chafa_style, CHAFA_COLOR_SPACE_RGB, CHAFA_DITHER_MODE_DIFFUSION)},
                {"DIN99d, diffusion", with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_DIFFUSION)},
                {"DIN99d, diffusion, fine",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_DIFFUSION, 2)},
                {"DIN99d, diffusion, halves",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_DIFFUSION, 4, halves)},
                {"DIN99d, diffusion, quadrants",
                 with(chafa_style, CHAFA_COLOR_SPACE_DIN99D, CHAFA_DITHER_MODE_DIFFUSION, 4, quads)},
            };
            for (std::size_t i = 0; i < tried.size(); ++i) {
                // The same cells are measured and then written as a PNG, so the image shows
                // exactly what its figures describe.
                const auto cells = symbol_cells(screen, SCREEN_COLUMNS, SCREEN_ROWS, form, tried[i].style);
                const PictureDifference difference = picture_difference(screen, cells, SCREEN_COLUMNS, SCREEN_ROWS);
                std::printf("    %-10s %-36s %6.2f %6.2f\n", i == 0 ? form_label(form) : "", tried[i].name,
                            difference.mean, difference.worst);
                if (!png_folder.empty()) {
                    // For example vansu-256-3.png is the brightened style in 256 colours. The
                    // folder has to exist already, as nothing here creates it.
                    write_png(png_folder + "/" + name + "-" + form_label(form) + "-" + std::to_string(i) + ".png",
                              cells_as_pixels(cells, SCREEN_COLUMNS, SCREEN_ROWS), SCREEN_COLUMNS * 8, SCREEN_ROWS * 8);
                }
            }
        }
    }
    return 0;
}
