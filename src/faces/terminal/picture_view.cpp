#include "faces/terminal/picture_view.hpp"

#include <chafa.h>
#include <sys/ioctl.h>

#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include "faces/terminal/picture_symbols.hpp"

namespace kalvenkuru {
namespace {

// Kitty images are placed at the cursor; this form of the command neither
// moves the cursor (so a full-height picture does not scroll the screen) nor
// asks for a reply, which would arrive as typed keys.
constexpr const char* KITTY_BEGIN_QUIET = "\033_Ga=T,f=%1,s=%2,v=%3,c=%4,r=%5,C=1,q=2,m=1\033\\";
constexpr const char* KITTY_DELETE_ALL = "\033_Ga=d,q=2\033\\";

// Pixel cell size assumed when the terminal does not tell: 8:5 over 80 x 25
// cells, the shape of the 320 x 200 picture.
constexpr int DEFAULT_CELL_WIDTH = 10;
constexpr int DEFAULT_CELL_HEIGHT = 20;

bool kitty_image_shown = false;

std::string_view variable(char** environment, std::string_view name) {
    if (!environment) return {};
    for (char** entry = environment; *entry; ++entry) {
        std::string_view text(*entry);
        if (text.size() > name.size() && text.substr(0, name.size()) == name && text[name.size()] == '=') {
            return text.substr(name.size() + 1);
        }
    }
    return {};
}

ChafaTermInfo* detect_terminal(char** environment) {
    return chafa_term_db_detect(chafa_term_db_get_default(), environment);
}

// A terminal that shows a form by its own answer, or told to by the player,
// may not be one chafa knows to (an xterm named plain "xterm" answering that
// it takes colours in RGB, tmux with COLORTERM set, an xterm with sixels): it
// gets the sequences of a terminal chafa knows to speak the same protocol.
void borrow_sequences(ChafaTermInfo* info, PictureForm form) {
    struct Protocol {
        PictureForm form;
        const char* known_terminal[3];
        std::initializer_list<ChafaTermSeq> sequences;
    };
    static const Protocol PROTOCOLS[] = {
        {PictureForm::Sixels,
         {"TERM=mlterm", nullptr, nullptr},
         {CHAFA_TERM_SEQ_BEGIN_SIXELS, CHAFA_TERM_SEQ_END_SIXELS, CHAFA_TERM_SEQ_ENABLE_SIXEL_SCROLLING,
          CHAFA_TERM_SEQ_DISABLE_SIXEL_SCROLLING}},
        {PictureForm::KittyImage,
         {"TERM=xterm-kitty", nullptr, nullptr},
         {CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1, CHAFA_TERM_SEQ_END_KITTY_IMAGE,
          CHAFA_TERM_SEQ_BEGIN_KITTY_IMAGE_CHUNK, CHAFA_TERM_SEQ_END_KITTY_IMAGE_CHUNK}},
        {PictureForm::Iterm2Image,
         {"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app", nullptr},
         {CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE, CHAFA_TERM_SEQ_END_ITERM2_IMAGE}},
        {PictureForm::TrueColourSymbols,
         {"TERM=xterm-256color", nullptr, nullptr},
         {CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT, CHAFA_TERM_SEQ_SET_COLOR_FG_DIRECT,
          CHAFA_TERM_SEQ_SET_COLOR_BG_DIRECT}},
        {PictureForm::Colour256Symbols,
         {"TERM=xterm-256color", nullptr, nullptr},
         {CHAFA_TERM_SEQ_SET_COLOR_FGBG_256, CHAFA_TERM_SEQ_SET_COLOR_FG_256, CHAFA_TERM_SEQ_SET_COLOR_BG_256}},
    };
    for (const Protocol& protocol : PROTOCOLS) {
        if (protocol.form != form || chafa_term_info_have_seq(info, *protocol.sequences.begin())) continue;
        ChafaTermInfo* known = detect_terminal(const_cast<char**>(protocol.known_terminal));
        for (ChafaTermSeq sequence : protocol.sequences) {
            if (const gchar* text = chafa_term_info_get_seq(known, sequence))
                chafa_term_info_set_seq(info, sequence, text, nullptr);
        }
        chafa_term_info_unref(known);
    }
}

ChafaPixelMode pixel_mode_of(PictureForm form) {
    switch (form) {
        case PictureForm::KittyImage:
            return CHAFA_PIXEL_MODE_KITTY;
        case PictureForm::Iterm2Image:
            return CHAFA_PIXEL_MODE_ITERM2;
        case PictureForm::Sixels:
            return CHAFA_PIXEL_MODE_SIXELS;
        default:
            return CHAFA_PIXEL_MODE_SYMBOLS;
    }
}

bool is_image(PictureForm form) { return pixel_mode_of(form) != CHAFA_PIXEL_MODE_SYMBOLS; }

void cell_pixels(std::FILE* out, int& cell_width, int& cell_height) {
    cell_width = DEFAULT_CELL_WIDTH;
    cell_height = DEFAULT_CELL_HEIGHT;
    winsize size{};
    if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_xpixel > 0 && size.ws_ypixel > 0 && size.ws_col > 0 &&
        size.ws_row > 0) {
        cell_width = size.ws_xpixel / size.ws_col;
        cell_height = size.ws_ypixel / size.ws_row;
    }
}

int terminal_rows(std::FILE* out) {
    winsize size{};
    if (ioctl(fileno(out), TIOCGWINSZ, &size) == 0 && size.ws_row > 0) return size.ws_row;
    return 0;
}

void put_sequence(std::FILE* out, const gchar* sequence) {
    if (sequence) std::fputs(sequence, out);
}

void move_to(std::FILE* out, int row, int column) { std::fprintf(out, "\033[%d;%dH", row, column); }

}  // namespace

bool behind_multiplexer(char** environment) {
    const std::string_view term = variable(environment, "TERM");
    return !variable(environment, "TMUX").empty() || !variable(environment, "STY").empty() ||
           term.starts_with("screen") || term.starts_with("tmux");
}

PictureForm picture_form_for(const TerminalAnswers& answers, char** environment, int terminfo_colours,
                             bool terminfo_direct) {
    ChafaTermInfo* info = detect_terminal(environment);
    // Without answers, the environment tells what the terminal may be; a
    // multiplexer between us and the terminal passes no image protocol on
    // unless it says so itself, in its own answers.
    const bool direct_images = !behind_multiplexer(environment);
    const bool kitty = answers.answered ? answers.kitty_images
                                        : direct_images && chafa_term_info_have_seq(
                                                               info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1);
    const bool sixels = answers.answered ? answers.sixels
                                         : direct_images && chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_SIXELS);
    // iTerm2 has no query of its own; it is known by name.
    const bool iterm = direct_images && chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_BEGIN_ITERM2_IMAGE);
    const std::string_view colour_term = variable(environment, "COLORTERM");
    const bool many_colours = terminfo_colours == -2 || terminfo_colours >= 256 || answers.palette_256;
    const bool true_colour =
        colour_term == "truecolor" || colour_term == "24bit" || terminfo_direct || answers.direct_colour ||
        (!answers.colour_read && chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_SET_COLOR_FGBG_DIRECT) &&
         variable(environment, "TERM_PROGRAM") != "Apple_Terminal" && many_colours);
    chafa_term_info_unref(info);

    if (kitty) return PictureForm::KittyImage;
    if (iterm) return PictureForm::Iterm2Image;
    if (sixels) return PictureForm::Sixels;
    if (true_colour) return PictureForm::TrueColourSymbols;
    if (many_colours) return PictureForm::Colour256Symbols;
    if (terminfo_colours >= 16) return PictureForm::Colour16Symbols;
    if (terminfo_colours >= 8) return PictureForm::Colour8Symbols;
    return PictureForm::Described;
}

namespace {

struct NamedForm {
    std::string_view name;
    PictureForm form;
};

constexpr NamedForm FORM_NAMES[] = {
    {"kitty", PictureForm::KittyImage},
    {"iterm", PictureForm::Iterm2Image},
    {"sixel", PictureForm::Sixels},
    {"truecolour", PictureForm::TrueColourSymbols},
    {"truecolor", PictureForm::TrueColourSymbols},
    {"24bit", PictureForm::TrueColourSymbols},
    {"256", PictureForm::Colour256Symbols},
    {"16", PictureForm::Colour16Symbols},
    {"8", PictureForm::Colour8Symbols},
    {"none", PictureForm::Described},
};

}  // namespace

std::optional<PictureForm> picture_form_named(std::string_view name) {
    for (const auto& named : FORM_NAMES)
        if (named.name == name) return named.form;
    return std::nullopt;
}

void draw_picture_for(std::FILE* out, int columns, int rows, const GraphicsScreen& screen, PictureForm form,
                      char** environment) {
    if (columns <= 0 || rows <= 0 || form == PictureForm::Described) return;
    // One screenful is drawn in milliseconds; worker threads would buy nothing
    // and would leave locks behind in a process that forks after a picture.
    chafa_set_n_threads(1);
    ChafaTermInfo* info = detect_terminal(environment);
    borrow_sequences(info, form);
    if (form == PictureForm::KittyImage) {
        chafa_term_info_set_seq(info, CHAFA_TERM_SEQ_BEGIN_KITTY_IMMEDIATE_IMAGE_V1, KITTY_BEGIN_QUIET, nullptr);
    }

    int image_rows = rows;
    // An inline image leaves the cursor below itself; one as tall as the
    // terminal would scroll its top row away.
    if (form == PictureForm::Iterm2Image && terminal_rows(out) > 0 && terminal_rows(out) <= rows) image_rows = rows - 1;

    if (is_image(form)) {
        int cell_width = 0, cell_height = 0;
        cell_pixels(out, cell_width, cell_height);
        ChafaCanvasConfig* config = chafa_canvas_config_new();
        chafa_canvas_config_set_pixel_mode(config, pixel_mode_of(form));
        chafa_canvas_config_set_geometry(config, columns, image_rows);
        chafa_canvas_config_set_cell_geometry(config, cell_width, cell_height);
        const int pixel_width = columns * cell_width;
        const int pixel_height = image_rows * cell_height;
        const std::vector<std::uint8_t> pixels = rgba_pixels(screen, pixel_width, pixel_height);
        ChafaCanvas* canvas = chafa_canvas_new(config);
        chafa_canvas_config_unref(config);
        chafa_canvas_draw_all_pixels(canvas, CHAFA_PIXEL_RGBA8_UNASSOCIATED, pixels.data(), pixel_width, pixel_height,
                                     pixel_width * 4);
        GString* printed = chafa_canvas_print(canvas, info);
        const bool fixed_sixels =
            form == PictureForm::Sixels && chafa_term_info_have_seq(info, CHAFA_TERM_SEQ_DISABLE_SIXEL_SCROLLING);
        if (fixed_sixels) put_sequence(out, chafa_term_info_get_seq(info, CHAFA_TERM_SEQ_DISABLE_SIXEL_SCROLLING));
        move_to(out, 1, 1);
        std::fwrite(printed->str, 1, printed->len, out);
        if (fixed_sixels) put_sequence(out, chafa_term_info_get_seq(info, CHAFA_TERM_SEQ_ENABLE_SIXEL_SCROLLING));
        kitty_image_shown = kitty_image_shown || form == PictureForm::KittyImage;
        g_string_free(printed, TRUE);
        chafa_canvas_unref(canvas);
    } else {
        const bool console_font = variable(environment, "TERM") == "linux";
        const std::string printed =
            symbol_text(screen, columns, image_rows, form, symbol_style(form, console_font), info);
        // Each row goes to its own place, whatever the terminal makes of a line end.
        std::string_view text(printed);
        for (int row = 1; !text.empty() || row == 1; ++row) {
            const std::size_t end = text.find('\n');
            move_to(out, row, 1);
            std::fwrite(text.data(), 1, std::min(end, text.size()), out);
            if (end == std::string_view::npos) break;
            text.remove_prefix(end + 1);
        }
    }
    std::fputs("\033[0m", out);
    std::fflush(out);
    chafa_term_info_unref(info);
}

void draw_picture(std::FILE* out, int columns, int rows, const GraphicsScreen& screen, PictureForm form) {
    gchar** environment = g_get_environ();
    draw_picture_for(out, columns, rows, screen, form, environment);
    g_strfreev(environment);
}

void erase_picture(std::FILE* out) {
    if (kitty_image_shown) std::fputs(KITTY_DELETE_ALL, out);
    kitty_image_shown = false;
    std::fputs("\033[0m\033[2J\033[H", out);
    std::fflush(out);
}

}  // namespace kalvenkuru
