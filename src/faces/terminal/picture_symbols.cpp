/*
 * Turns the frame buffer into character cells, either as text ready for the terminal or as symbols
 * with plain RGB colours. Both outputs ask the same question first: if the style wants the game's
 * own choice and the form is not true colour, the cells come from palette_cells; otherwise chafa
 * draws the frame on a canvas and is read back. As the two share that test and the canvas set-up,
 * they describe the same picture. The pixel sampler here feeds the canvas and also serves image
 * forms, which ask for larger sizes.
 */
#include "faces/terminal/picture_symbols.hpp"

#include <algorithm>
#include <array>
#include <string>

#include "faces/terminal/picture_cells.hpp"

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

// The symbol tags carry the font choice onward: console_font_of later reads it back from them, so
// changing the tags here also changes what palette_cells is told about the font.
SymbolStyle symbol_style(PictureForm form, bool console_font) {
    SymbolStyle style;
    style.symbols = static_cast<ChafaSymbolTags>(
        (console_font ? CHAFA_SYMBOL_TAG_HALF | CHAFA_SYMBOL_TAG_SOLID : CHAFA_SYMBOL_TAG_BLOCK) |
        CHAFA_SYMBOL_TAG_SPACE);
    if (form == PictureForm::TrueColourSymbols) return style;
    // With fewer colours chafa's choice leaves the night sky near-black grey
    // over a band of navy and, with 8 colours, the building teal: the game
    // chooses these cells itself (the figures, the worst patch among them,
    // and the pictures side by side: bench/terminal_colours).
    style.palette_cells = true;
    return style;
}

std::vector<std::uint8_t> rgba_pixels(const GraphicsScreen& screen, int width, int height) {
    // Colours are converted once for the 256 palette entries rather than for each pixel. An entry
    // is three registers in a row, so colour 2 is read from dac[6] to dac[8]; a register of 32
    // becomes (32 * 255 + 31) / 63 = 130. Alpha is 255, fully opaque.
    std::array<std::array<std::uint8_t, 4>, 256> colours{};
    for (int i = 0; i < 256; ++i) {
        colours[i] = {dac_to_8bit(screen.dac[i * 3]), dac_to_8bit(screen.dac[i * 3 + 1]),
                      dac_to_8bit(screen.dac[i * 3 + 2]), 255};
    }
    // The cast comes first so that the whole product is worked out in std::size_t and not in int.
    std::vector<std::uint8_t> pixels(static_cast<std::size_t>(width) * height * 4);
    std::uint8_t* out = pixels.data();
    for (int y = 0; y < height; ++y) {
        // The division must come before the last multiplication, so that it rounds down to a whole
        // source row. With height 400, y = 3 gives 3 * 200 / 400 = 1 and then offset 320;
        // multiplying first would give 480, the middle of a row.
        const std::size_t row = static_cast<std::size_t>(y) * FRAME_HEIGHT / height * FRAME_WIDTH;
        for (int x = 0; x < width; ++x) {
            const auto& colour = colours[screen.frame[row + static_cast<std::size_t>(x) * FRAME_WIDTH / width]];
            out = std::copy(colour.begin(), colour.end(), out);
        }
    }
    return pixels;
}

namespace {

// The terminal's sequences that set a pen, a paper or both in this form.
struct ColourSequences {
    gchar* (*both)(const ChafaTermInfo*, gchar*, guint8, guint8);
    gchar* (*pen)(const ChafaTermInfo*, gchar*, guint8);
    gchar* (*paper)(const ChafaTermInfo*, gchar*, guint8);
};

ColourSequences colour_sequences(PictureForm form) {
    switch (form) {
        case PictureForm::Colour8Symbols:
            return {chafa_term_info_emit_set_color_fgbg_8, chafa_term_info_emit_set_color_fg_8,
                    chafa_term_info_emit_set_color_bg_8};
        case PictureForm::Colour16Symbols:
            return {chafa_term_info_emit_set_color_fgbg_16, chafa_term_info_emit_set_color_fg_16,
                    chafa_term_info_emit_set_color_bg_16};
        default:
            return {chafa_term_info_emit_set_color_fgbg_256, chafa_term_info_emit_set_color_fg_256,
                    chafa_term_info_emit_set_color_bg_256};
    }
}

// The cells the game chose as the terminal's text, a line to each row, each
// colour set where it changes; a blank's pen is of no matter.
std::string palette_text(const std::vector<PaletteCell>& cells, int columns, int rows, PictureForm form,
                         const ChafaTermInfo* info) {
    // Forms other than 8 and 16 colours get the 256-colour sequences.
    const ColourSequences sequences = colour_sequences(form);
    std::string text;
    gchar sequence[CHAFA_TERM_SEQ_LENGTH_MAX];
    // Chafa's emit functions write no closing zero but return the position after their last byte,
    // so the text is taken up to that pointer.
    const auto put = [&](gchar* end) { text.append(sequence, end); };
    // g_unichar_to_utf8 may write up to 6 bytes, adds no closing zero and returns the length used.
    gchar symbol[6];
    for (int row = 0; row < rows; ++row) {
        // The line end goes between rows and not after the last, so a reader splitting on it finds
        // exactly as many pieces as rows.
        if (row > 0) text += '\n';
        put(chafa_term_info_emit_reset_attributes(info, sequence));
        // After the reset no colour is known; -1 equals no colour number, so the first cell of a
        // row always sets its paper, even paper 0.
        int pen = -1, paper = -1;
        for (int column = 0; column < columns; ++column) {
            const PaletteCell& cell = cells[static_cast<std::size_t>(row) * columns + column];
            const bool new_pen = cell.symbol != U' ' && cell.pen != pen, new_paper = cell.paper != paper;
            if (new_pen && new_paper)
                put(sequences.both(info, sequence, cell.pen, cell.paper));
            else if (new_pen)
                put(sequences.pen(info, sequence, cell.pen));
            else if (new_paper)
                put(sequences.paper(info, sequence, cell.paper));
            // A blank leaves the remembered pen alone, since none was sent for it. With cells of
            // pen 7, a blank of pen 3 and pen 7 again, all on paper 0, the last two send no
            // sequence at all.
            if (new_pen) pen = cell.pen;
            paper = cell.paper;
            text.append(symbol, static_cast<std::size_t>(g_unichar_to_utf8(cell.symbol, symbol)));
        }
        // Resetting before the line end keeps the last cell's paper from spilling into the rest of
        // the line.
        put(chafa_term_info_emit_reset_attributes(info, sequence));
    }
    return text;
}

// Works backwards from the tags: a style with neither block nor quarter symbols counts as the
// console's, whose half blocks have a tag of their own.
bool console_font_of(const SymbolStyle& style) {
    return !(style.symbols & (CHAFA_SYMBOL_TAG_BLOCK | CHAFA_SYMBOL_TAG_QUAD));
}

bool chosen_by_the_game(PictureForm form, const SymbolStyle& style) {
    return style.palette_cells && form != PictureForm::TrueColourSymbols;
}

// A canvas of `columns` x `rows` cells holding the picture in chafa's
// symbols. The caller unrefs it.
ChafaCanvas* symbol_canvas(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                           const SymbolStyle& style) {
    ChafaCanvasConfig* config = chafa_canvas_config_new();
    chafa_canvas_config_set_canvas_mode(config, canvas_mode_of(form));
    chafa_canvas_config_set_pixel_mode(config, CHAFA_PIXEL_MODE_SYMBOLS);
    chafa_canvas_config_set_geometry(config, columns, rows);
    ChafaSymbolMap* symbols = chafa_symbol_map_new();
    chafa_symbol_map_add_by_tags(symbols, style.symbols);
    // Wide and ambiguous symbols may take two columns on some terminals, which would push the rest
    // of the row out of place.
    chafa_symbol_map_remove_by_tags(symbols,
                                    static_cast<ChafaSymbolTags>(CHAFA_SYMBOL_TAG_WIDE | CHAFA_SYMBOL_TAG_AMBIGUOUS));
    chafa_canvas_config_set_symbol_map(config, symbols);
    // The config keeps its own hold on the symbols, as the canvas does on the config below, so the
    // local references can be dropped at once.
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
    // The last argument is the bytes from one pixel row to the next: 320 pixels of 4 bytes, 1280.
    chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, pixels.data(), FRAME_WIDTH, FRAME_HEIGHT,
                                 FRAME_WIDTH * 4);
    return canvas;
}

}  // namespace

std::string symbol_text(const GraphicsScreen& screen, int columns, int rows, PictureForm form, const SymbolStyle& style,
                        ChafaTermInfo* info) {
    if (chosen_by_the_game(form, style))
        return palette_text(palette_cells(screen, columns, rows, form, console_font_of(style)), columns, rows, form,
                            info);
    ChafaCanvas* canvas = symbol_canvas(screen, columns, rows, form, style);
    GString* printed = chafa_canvas_print(canvas, info);
    // The text is copied by its length before the GString is freed, because TRUE frees the
    // characters along with it.
    std::string text(printed->str, printed->len);
    g_string_free(printed, TRUE);
    chafa_canvas_unref(canvas);
    return text;
}

std::vector<SymbolCell> symbol_cells(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                                     const SymbolStyle& style) {
    std::vector<SymbolCell> cells(static_cast<std::size_t>(columns) * rows);
    if (chosen_by_the_game(form, style)) {
        const auto chosen = palette_cells(screen, columns, rows, form, console_font_of(style));
        // Relies on palette_cells giving one cell for each place, in the same row by row order.
        // Colour numbers become RGB here, so both branches return the same kind of value.
        for (std::size_t i = 0; i < cells.size(); ++i)
            cells[i] = {chosen[i].symbol, palette_colour(form, chosen[i].pen), palette_colour(form, chosen[i].paper)};
        return cells;
    }
    ChafaCanvas* canvas = symbol_canvas(screen, columns, rows, form, style);
    for (int y = 0; y < rows; ++y) {
        for (int x = 0; x < columns; ++x) {
            SymbolCell& cell = cells[static_cast<std::size_t>(y) * columns + x];
            cell.symbol = chafa_canvas_get_char_at(canvas, x, y);
            gint pen = 0, paper = 0;
            chafa_canvas_get_colors_at(canvas, x, y, &pen, &paper);
            // Chafa gives a signed integer; the mask keeps the 24 bits of 0xRRGGBB.
            cell.pen = static_cast<std::uint32_t>(pen) & 0xFFFFFF;
            cell.paper = static_cast<std::uint32_t>(paper) & 0xFFFFFF;
        }
    }
    chafa_canvas_unref(canvas);
    return cells;
}

}  // namespace kalvenkuru
