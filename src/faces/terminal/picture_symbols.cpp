#include "faces/terminal/picture_symbols.hpp"

#include <algorithm>
#include <array>

namespace kalvenkuru {
namespace {

ChafaCanvasMode canvas_mode_of(PictureForm form) {
    switch (form) {
        case PictureForm::Colour256Symbols:
            return CHAFA_CANVAS_MODE_INDEXED_256;
        case PictureForm::Colour16Symbols:
            return CHAFA_CANVAS_MODE_INDEXED_16;
        case PictureForm::Colour8Symbols:
            return CHAFA_CANVAS_MODE_INDEXED_8;
        default:
            return CHAFA_CANVAS_MODE_TRUECOLOR;
    }
}

}  // namespace

SymbolStyle symbol_style(PictureForm form, bool console_font) {
    SymbolStyle style;
    style.symbols = static_cast<ChafaSymbolTags>(
        (console_font ? CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID : CHAFA_SYMBOL_TAG_BLOCK) |
        CHAFA_SYMBOL_TAG_SPACE);
    if (form == PictureForm::TrueColourSymbols) return style;
    // With fewer colours they are matched as the eye sees them and mixed in
    // a pattern as fine as a cell's pixels, where the shade symbols (░ ▒ ▓)
    // can draw it: the night sky a mix of black and the darkest blue rather
    // than patches of bright blue, the building a grey mix (with 8 colours,
    // which have no grey, as near as they come). chafa's brightening for few
    // colours would turn the sky blue and magenta: it stays off. (The
    // figures, the worst patch among them, and the pictures side by side:
    // bench/terminal_colours.)
    style.colour_space = CHAFA_COLOR_SPACE_DIN99D;
    style.dither = CHAFA_DITHER_MODE_ORDERED;
    style.dither_grain = 1;
    if (!console_font) style.symbols = static_cast<ChafaSymbolTags>(style.symbols | CHAFA_SYMBOL_TAG_STIPPLE);
    return style;
}

std::vector<std::uint8_t> rgba_pixels(const GraphicsScreen& screen, int width, int height) {
    std::array<std::array<std::uint8_t, 4>, 256> colours{};
    for (int i = 0; i < 256; ++i) {
        colours[i] = {dac_to_8bit(screen.dac[i * 3]), dac_to_8bit(screen.dac[i * 3 + 1]),
                      dac_to_8bit(screen.dac[i * 3 + 2]), 255};
    }
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        const std::size_t row = static_cast<std::size_t>(y) * FRAME_HEIGHT / height * FRAME_WIDTH;
        for (int x = 0; x < width; ++x) {
            const auto& colour = colours[screen.frame[row + static_cast<std::size_t>(x) * FRAME_WIDTH / width]];
            out = std::copy(colour.begin(), colour.end(), out);
        }
    }
    return pixels;
}

ChafaCanvas* symbol_canvas(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                           const SymbolStyle& style) {
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_canvas_mode(config, canvas_mode_of(form));
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
    chafa_canvas_config_set_geometry(config, columns, rows);
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols, style.symbols);
    chafa_symbol_map_remove_by_tags(symbols,
                                    static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
    chafa_canvas_config_set_symbol_map(config, symbols);
    chafa_symbol_map_unref(symbols);
    chafa_canvas_config_set_color_space(config, style.colour_space);
    chafa_canvas_config_set_color_extractor(config, style.extractor);
    chafa_canvas_config_set_dither_mode(config, style.dither);
    chafa_canvas_config_set_dither_grain_size(config, style.dither_grain, style.dither_grain);
    chafa_canvas_config_set_dither_intensity(config, style.dither_intensity);
    chafa_canvas_config_set_preprocessing_enabled(config, style.preprocessing);

    // The frame as it is, every pixel once: chafa samples each cell from it.
    const std::vector<std::uint8_t> pixels = rgba_pixels(screen, FRAME_WIDTH, FRAME_HEIGHT);
    ChafaCanvas* canvas = chafa_canvas_new(config);
    chafa_canvas_config_unref(config);
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, pixels.data(), FRAME_WIDTH, FRAME_HEIGHT,
                                 FRAME_WIDTH * 4);
    return canvas;
}

std::vector<SymbolCell> symbol_cells(ChafaCanvas* canvas, int columns, int rows) {
    std::vector<SymbolCell> cells(static_cast<std::size_t>(columns) * rows);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            SymbolCell& cell = cells[static_cast<std::size_t>(y) * columns + x];
            cell.symbol = chafa_canvas_get_char_at(canvas, x, y);
            gint pen = 0, paper = 0;
            chafa_canvas_get_colors_at(canvas, x, y, &pen, &paper);
            cell.pen = static_cast<std::uint32_t>(pen) & 0xFFFFFF;
            cell.paper = static_cast<std::uint32_t>(paper) & 0xFFFFFF;
        }
    }
    return cells;
}

}  // namespace kalvenkuru
