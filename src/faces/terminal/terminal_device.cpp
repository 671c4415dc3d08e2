#include "faces/terminal/terminal_device.hpp"

#include <poll.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <cwchar>
#include <deque>
#include <stdexcept>
#include <string>
#include <type_traits>
#include <vector>

#include "faces/terminal/curses.hpp"
#include "faces/terminal/ground_colour.hpp"
#include "faces/terminal/picture_view.hpp"
#include "faces/terminal/screen_transcript.hpp"
#include "faces/terminal/size_notice.hpp"
#include "faces/terminal/terminal_colours.hpp"
#include "faces/terminal/terminal_keys.hpp"
#include "faces/terminal/terminal_probe.hpp"
#include "faces/terminal/viewport.hpp"
#include "pc/code_page.hpp"
#include "pc/time_of_day.hpp"
#include "services/audio/speaker.hpp"
#include "services/posix/signal_pipe.hpp"
#include "services/posix/utf8_locale.hpp"

namespace kalvenkuru {
namespace {

// Esc alone is told from the start of a key sequence by this pause; terminals
// send a sequence in one write, so a short one is enough and Esc feels instant.
constexpr int ESCAPE_DELAY_MS = 25;

// How long the terminal has to answer the start-up questions. Terminals
// answer in a millisecond or two, over a network in tens; one that answers
// none costs this once.
constexpr int PROBE_TIMEOUT_MS = 40;

// Bytes taken from the terminal in one read, and keys decoded and not yet
// handed to the game, at most: one read's worth, so that a paste of a whole
// answer and its Enter reaches a waiting prompt whole. Only keys that come
// while the game is busy can find it full.
constexpr std::size_t READ_BYTES = 256;
constexpr std::size_t HELD_KEYS = READ_BYTES;

// Colour pair n + 1 draws PC colour n on black, and pair 0 the ground's
// colour on black, which the screen is cleared in.
constexpr short BLANK_PAIR = 0;

// The game's prompts, and what the player types at them, are in green: the
// ground starts there, as a typed letter is what most updates are.
constexpr int PROMPT_COLOUR = 2;

int utf8_length(wchar_t glyph) { return glyph < 0x80 ? 1 : glyph < 0x800 ? 2 : 3; }

// Rows are compared at every update: as memory, not cell by cell.
static_assert(std::has_unique_object_representations_v<Cell>);
bool same_cells(const std::array<Cell, SCREEN_COLUMNS>& a, const std::array<Cell, SCREEN_COLUMNS>& b) {
    return std::memcmp(a.data(), b.data(), sizeof a) == 0;
}

bool has_capability(const char* name) {
    const char* value = tigetstr(name);
    return value != nullptr && value != reinterpret_cast<const char*>(-1) && *value != '\0';
}

}  // namespace

struct TerminalDevice::Impl {
    explicit Impl(const TerminalSettings& settings);
    ~Impl() { restore(); }

    void restore();

    // Drawing.
    void draw_text();
    // `over_given`: the window row holds what given_looks says it does.
    void draw_row(int row, int window_row, bool over_given);
    void draw_notice();
    short pair_of(int pc_colour) const;
    void follow_ground(int update_end_colour);
    std::size_t cost_of_taking(int colour) const;
    void show_picture();
    void draw_description();
    void choose_picture_form(std::optional<PictureForm> forced);
    void set_title(bool game_title);
    void redraw();
    void check_size();

    // Input. The terminal and the signal pipe are looked at in one poll, and
    // the terminal is read only once the poll has seen bytes there.
    bool take_key(KeyEvent& event);  // a key already read, or false
    bool settle_escape();            // true when an Esc held back was decided
    void read_input(short events);   // what poll saw on the terminal
    void look_at_input(int timeout_ms);
    double escape_delay_left() const;  // -1 when no Esc is held back
    void wait_for_input();
    void take_signals();

    SignalPipe signals;
    SCREEN* screen = nullptr;
    termios shell_modes{};
    bool have_shell_modes = false;
    bool restored = false;

    bool colours = false;
    bool bright_colours = false;
    bool alternate_screen = false;
    bool bell = true;
    bool titled = false;  // the window's title is the game's until it ends
    PictureForm picture_form = PictureForm::Described;
    std::string picture_words;  // what the picture about to be shown depicts
    std::array<wchar_t, 256> glyphs{};
    std::array<attr_t, 16> bold_of{};
    GroundColour ground{PROMPT_COLOUR};
    int update_end_colour = -1;  // the last cell handed to curses that is not a plain blank

    TextScreen last_screen{};
    int top = 0;  // the screen row on the window's top row
    // What curses was last given, so that only changed rows are built again.
    TextScreen drawn{};
    int drawn_top = 0;
    bool drawn_valid = false;
    // How each cell was last handed to curses.
    struct Look {
        wchar_t glyph;
        attr_t attributes;
        short pair;
        friend bool operator==(const Look&, const Look&) = default;
    };
    std::array<std::array<Look, SCREEN_COLUMNS>, SCREEN_ROWS> given_looks{};
    bool presented = false;
    bool graphics = false;
    std::unique_ptr<GraphicsScreen> picture;  // the frame last presented in graphics mode
    bool fits = true;
    bool input_ended = false;
    KeyDecoder decoder;
    std::deque<KeyEvent> decoded;  // at most one read's worth of keys
    double last_byte_at = 0;

    // The device that has the terminal now, for the exit hook.
    static Impl* live_device;
};

TerminalDevice::Impl* TerminalDevice::Impl::live_device = nullptr;

TerminalDevice::Impl::Impl(const TerminalSettings& settings) : bell(settings.bell) {
    use_utf8_locale();
    have_shell_modes = tcgetattr(STDIN_FILENO, &shell_modes) == 0;

    // The signal handlers are in place before curses starts, so curses keeps
    // its own hands off SIGINT, SIGTERM and SIGWINCH. The size is the
    // terminal's own: COLUMNS and LINES a shell exported may be stale.
    use_env(FALSE);
    use_tioctl(TRUE);
    screen = newterm(nullptr, stdout, stdin);
    if (screen == nullptr) {
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("unknown terminal type \"") + (term ? term : "") + "\"");
    }
    set_term(screen);
    // Until curses has once been left and come back to, it sends what it has
    // at every move of the cursor: an update would be several writes to the
    // terminal instead of one. Nothing has been shown yet, and the first
    // update takes the terminal again.
    endwin();
    if (!has_capability("cup")) {
        // A terminal that cannot place the cursor cannot show the screen.
        delscreen(screen);
        screen = nullptr;
        if (have_shell_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes);
        const char* term = std::getenv("TERM");
        throw std::runtime_error(std::string("the terminal of type \"") + (term ? term : "") +
                                 "\" cannot place the cursor");
    }
    cbreak();  // keys at once; Ctrl-C still raises SIGINT
    noecho();
    nonl();
    intrflush(stdscr, FALSE);
    keypad(stdscr, TRUE);
    nodelay(stdscr, TRUE);
    typeahead(-1);  // the keys are read and decoded by the device, not by curses
    // Ctrl-S would freeze the screen until Ctrl-Q: the game needs neither.
    termios modes{};
    if (tcgetattr(STDIN_FILENO, &modes) == 0) {
        modes.c_iflag &= ~static_cast<tcflag_t>(IXON);
        tcsetattr(STDIN_FILENO, TCSANOW, &modes);
        def_prog_mode();
    }

    colours = has_colors();
    if (colours) {
        start_color();
        assume_default_colors(terminal_colour(ground.colour(), COLORS).colour, COLOR_BLACK);
        bright_colours = COLORS >= 16;
        for (int pc = 0; pc < 16; ++pc) {
            const TerminalColour colour = terminal_colour(pc, COLORS);
            init_pair(static_cast<short>(pc + 1), colour.colour, COLOR_BLACK);
            bold_of[pc] = colour.bold ? A_BOLD : A_NORMAL;
        }
        wbkgdset(stdscr, static_cast<chtype>(' ') | static_cast<chtype>(COLOR_PAIR(BLANK_PAIR)));
    }
    // GNU screen takes the alternate screen only when told to, which by
    // default it is not, whatever its terminal description says.
    const char* term = std::getenv("TERM");
    const bool in_screen = std::getenv("STY") != nullptr && std::getenv("TMUX") == nullptr && term != nullptr &&
                           std::string_view(term).starts_with("screen");
    alternate_screen = has_capability("smcup") && !in_screen;
    choose_picture_form(settings.pictures);
    set_title(true);

    for (int code = 0; code < 256; ++code) {
        const auto glyph = static_cast<wchar_t>(cp437_to_unicode(static_cast<std::uint8_t>(code)));
        glyphs[code] = wcwidth(glyph) == 1 ? glyph : L'?';
    }

    live_device = this;
    static bool exit_hook_registered = false;
    if (!exit_hook_registered) {
        exit_hook_registered = true;
        // Should anything call exit() while the game runs, the terminal is still given back.
        std::atexit([] {
            if (live_device) live_device->restore();
        });
    }

    fits = window_fits(COLS, LINES);
    redraw();
    // Taking the terminal again, curses clears it in the terminal's own
    // colours, believing them the ground's: the first update clears it anew
    // in the ground's.
    clearok(curscr, TRUE);
}

void TerminalDevice::Impl::restore() {
    if (restored || screen == nullptr) return;
    restored = true;
    if (live_device == this) live_device = nullptr;
    if (graphics && picture) {
        erase_picture(stdout);
        std::fflush(stdout);
    }
    endwin();
    if (have_shell_modes) tcsetattr(STDIN_FILENO, TCSADRAIN, &shell_modes);
    set_title(false);
    if (presented) {
        // Leaving curses has brought back what the terminal showed before the
        // game, and the game's last words go below it; where the game's screen
        // stays up instead, it is written anew from the top row, as the game
        // had it, the shell's prompt right below.
        const char* clear = tigetstr("clear");
        if (!alternate_screen && clear != nullptr && clear != reinterpret_cast<const char*>(-1)) putp(clear);
        std::fflush(stdout);
        const std::string text = screen_transcript(last_screen, bright_colours);
        std::fwrite(text.data(), 1, text.size(), stdout);
    }
    std::fflush(stdout);
    delscreen(screen);
    screen = nullptr;
}

void TerminalDevice::Impl::draw_row(int row, int window_row, bool over_given) {
    std::array<Look, SCREEN_COLUMNS> looks;
    const auto& cells = last_screen.cells[row];
    int end = SCREEN_COLUMNS;
    while (end > 0 && !cell_shown(cells[end - 1])) --end;
    // A blank keeps the colour of the text before it, so the terminal is not
    // told to change colours at every blank, nor at the end of the row, whose
    // blanks it clears with the black behind any colour (bold is let go
    // there). Blanks before any text are in the ground's colour.
    Look look{L' ', A_NORMAL, BLANK_PAIR};
    std::array<int, SCREEN_COLUMNS> look_colours;  // the PC colour each look is in, -1 for a plain blank
    int look_colour = -1;
    for (int column = 0; column < SCREEN_COLUMNS; ++column) {
        const Cell& cell = cells[column];
        look.glyph = L' ';
        if (cell_shown(cell)) {
            look = {glyphs[cell.character], bold_of[cell.colour & 15], pair_of(cell.colour)};
            look_colour = cell.colour & 15;
        } else if (column >= end) {
            look = {L' ', A_NORMAL, look.pair};
        }
        looks[column] = colours ? look : Look{look.glyph, A_NORMAL, 0};
        look_colours[column] = look_colour;
    }
    // Curses is handed only the cells that differ from what it has, so that it
    // compares and sends no more than that.
    auto& given = given_looks[window_row];
    int first = 0, last = SCREEN_COLUMNS - 1;
    if (over_given) {
        while (first <= last && looks[first] == given[first]) ++first;
        while (last >= first && looks[last] == given[last]) --last;
        if (first > last) return;
    }
    std::array<cchar_t, SCREEN_COLUMNS> line{};
    for (int column = first; column <= last; ++column) {
        const wchar_t text[2] = {looks[column].glyph, L'\0'};
        setcchar(&line[column - first], text, looks[column].attributes, looks[column].pair, nullptr);
        if (look_colours[column] >= 0) update_end_colour = look_colours[column];
    }
    mvwadd_wchnstr(stdscr, window_row, first, line.data(), last - first + 1);
    given = looks;
}

void TerminalDevice::Impl::draw_text() {
    // Only rows that differ from what curses was last given are built again.
    const int rows = std::min(SCREEN_ROWS, LINES);
    const bool same_view = drawn_valid && drawn_top == top;
    update_end_colour = -1;
    for (int window_row = 0; window_row < rows; ++window_row) {
        const int row = top + window_row;
        if (row >= SCREEN_ROWS) break;
        if (same_view && same_cells(drawn.cells[row], last_screen.cells[row])) continue;
        draw_row(row, window_row, same_view);
    }
    drawn = last_screen;
    drawn_top = top;
    drawn_valid = true;
    const int row = std::clamp(last_screen.cursor_row - 1 - top, 0, rows - 1);
    const int column = std::clamp(last_screen.cursor_column, 1, SCREEN_COLUMNS);
    wmove(stdscr, row, column - 1);
    curs_set(1);
    wrefresh(stdscr);
    if (colours && update_end_colour >= 0) follow_ground(update_end_colour);
}

short TerminalDevice::Impl::pair_of(int pc_colour) const {
    const int pc = pc_colour & 15;
    return pc == ground.colour() ? 0 : static_cast<short>(pc + 1);
}

// Once the ground changes, every row is handed to curses again: the cells of
// the old ground's colour and of the new one take their new pairs, and curses
// sends those only. The terminal shows the same colours meanwhile.
void TerminalDevice::Impl::follow_ground(int colour) {
    if (!ground.update_ended_in(colour, [this](int taken) { return cost_of_taking(taken); })) return;
    assume_default_colors(terminal_colour(ground.colour(), COLORS).colour, COLOR_BLACK);
    drawn_valid = false;
}

// The bytes of the glyphs of the cells in the ground's colour and in
// `colour` now in the window: what sending them again costs at the least.
std::size_t TerminalDevice::Impl::cost_of_taking(int colour) const {
    const short taken_pair = static_cast<short>(colour + 1);
    const int rows = std::min(SCREEN_ROWS, LINES);
    std::size_t bytes = 0;
    for (int row = 0; row < rows; ++row)
        for (const Look& look : given_looks[row])
            if (look.glyph != L' ' && look.glyph != L'\0' && (look.pair == 0 || look.pair == taken_pair))
                bytes += static_cast<std::size_t>(utf8_length(look.glyph));
    return bytes;
}

void TerminalDevice::Impl::draw_notice() {
    drawn_valid = false;
    werase(stdscr);
    if (colours) wattr_set(stdscr, A_NORMAL, pair_of(7), nullptr);
    const auto lines = size_notice(COLS, LINES);
    for (std::size_t i = 0; i < lines.size(); ++i) mvwaddstr(stdscr, static_cast<int>(i), 0, lines[i].c_str());
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    curs_set(0);
    wrefresh(stdscr);
}

void TerminalDevice::Impl::show_picture() {
    // Black the screen through curses, which then believes it blank and stays
    // away from it; the picture goes to the terminal directly.
    drawn_valid = false;
    werase(stdscr);
    clearok(curscr, TRUE);
    curs_set(0);
    wrefresh(stdscr);
    if (!picture) return;
    if (picture_form == PictureForm::Described) {
        draw_description();
        return;
    }
    std::fflush(stdout);
    termios drawing_modes{}, game_modes{};
    const bool switch_modes = have_shell_modes && tcgetattr(STDOUT_FILENO, &game_modes) == 0;
    if (switch_modes) {
        // Output as a shell would do it (newline as CR LF); input stays as it is.
        drawing_modes = game_modes;
        drawing_modes.c_oflag = shell_modes.c_oflag;
        tcsetattr(STDOUT_FILENO, TCSADRAIN, &drawing_modes);
    }
    draw_picture(stdout, SCREEN_COLUMNS, std::min(LINES, SCREEN_ROWS), *picture, picture_form);
    std::fflush(stdout);
    if (switch_modes) tcsetattr(STDOUT_FILENO, TCSADRAIN, &game_modes);
}

// A terminal without colours shows the picture in words, in the middle of
// the screen, until the key.
void TerminalDevice::Impl::draw_description() {
    constexpr int WIDTH = 60;
    const int rows = std::min(LINES, SCREEN_ROWS);
    const auto lines = wrap_words(picture_words, WIDTH, rows);
    const int first = (rows - static_cast<int>(lines.size())) / 2;
    // Light grey, as the game's text: the blank screen's own colour is black.
    if (colours) wattr_set(stdscr, A_NORMAL, pair_of(7), nullptr);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const int width = static_cast<int>(std::mbstowcs(nullptr, lines[i].c_str(), 0));
        mvwaddstr(stdscr, first + static_cast<int>(i), std::max(0, (SCREEN_COLUMNS - width) / 2), lines[i].c_str());
    }
    wattr_set(stdscr, A_NORMAL, 0, nullptr);
    wrefresh(stdscr);
}

void TerminalDevice::Impl::choose_picture_form(std::optional<PictureForm> forced) {
    if (forced) {
        picture_form = *forced;
        return;
    }
    if (const char* named = std::getenv("KALVENKURU_PICTURES")) {
        if (auto form = picture_form_named(named)) {
            picture_form = *form;
            return;
        }
    }
    char** environment = environ;
    TerminalAnswers answers;
    const char* term = std::getenv("TERM");
    // The text console answers none of the questions and would print some.
    if (term == nullptr || std::string_view(term) != "linux") {
        std::fflush(stdout);
        std::string received;
        answers =
            probe_terminal(STDIN_FILENO, STDOUT_FILENO, !behind_multiplexer(environment), PROBE_TIMEOUT_MS, received);
        // Keys typed meanwhile are kept; the answers are swallowed by the decoder.
        std::vector<KeyEvent> keys;
        decoder.feed(received, keys);
        for (const KeyEvent& key : keys)
            if (decoded.size() < HELD_KEYS) decoded.push_back(key);
        last_byte_at = monotonic_seconds();
        // tmux answers for itself; its client's features tell what reaches the player.
        if (const char* tmux = std::getenv("TMUX"); tmux && *tmux)
            answers = with_client_features(answers, tmux_client_features(PROBE_TIMEOUT_MS * 5));
    }
    const int terminfo_colours = colours ? COLORS : -1;
    const bool terminfo_direct = tigetflag("RGB") == 1 || terminfo_colours >= (1 << 24);
    picture_form = picture_form_for(answers, environment, terminfo_colours, terminfo_direct);
}

// The game's name in the window's title while it runs; the terminal keeps the
// title it had on its own stack and takes it back at the end.
void TerminalDevice::Impl::set_title(bool game_title) {
    const char* term = std::getenv("TERM");
    if (term == nullptr || std::string_view(term) == "linux" || !has_capability("cup")) return;
    if (game_title == titled) return;
    titled = game_title;
    std::fputs(game_title ? "\033[22;0t\033]2;Kalvenkuru\007" : "\033[23;0t", stdout);
    std::fflush(stdout);
}

void TerminalDevice::Impl::redraw() {
    if (!fits) {
        draw_notice();
    } else if (graphics) {
        show_picture();
    } else if (presented) {
        draw_text();
    } else {
        werase(stdscr);
        wrefresh(stdscr);
    }
}

void TerminalDevice::Impl::check_size() {
    winsize size{};
    if (ioctl(STDOUT_FILENO, TIOCGWINSZ, &size) == 0 && size.ws_row > 0 && size.ws_col > 0 &&
        (size.ws_row != LINES || size.ws_col != COLS)) {
        resize_term(size.ws_row, size.ws_col);
    }
    fits = window_fits(COLS, LINES);
    top = view_top(last_screen, last_screen, LINES);
    drawn_valid = false;
    // The terminal may have moved or cut the text while resizing, or shown
    // other things while the game was suspended: paint it all anew.
    werase(stdscr);
    clearok(curscr, TRUE);
    redraw();
}

void TerminalDevice::Impl::take_signals() {
    if (signals.drain()) check_size();
}

// Reads what the terminal has sent, once poll has seen `events` on it.
void TerminalDevice::Impl::read_input(short events) {
    if (input_ended || events == 0) return;
    if (!(events & POLLIN)) {
        input_ended = true;  // hung up, or no terminal at all
        return;
    }
    std::array<char, READ_BYTES> bytes;
    const ssize_t count = ::read(STDIN_FILENO, bytes.data(), bytes.size());
    if (count < 0 && (errno == EINTR || errno == EAGAIN)) return;
    if (count <= 0) {
        input_ended = true;
        return;
    }
    std::vector<KeyEvent> keys;
    decoder.feed(std::string_view(bytes.data(), static_cast<std::size_t>(count)), keys);
    // Keys beyond what the device holds are dropped here, so a paste while the
    // game is busy costs no memory; the game's own queue keeps fewer still.
    for (const KeyEvent& key : keys)
        if (decoded.size() < HELD_KEYS) decoded.push_back(key);
    last_byte_at = monotonic_seconds();
}

double TerminalDevice::Impl::escape_delay_left() const {
    if (!decoder.pending()) return -1;
    return std::max(0.0, last_byte_at + ESCAPE_DELAY_MS / 1000.0 - monotonic_seconds());
}

// An Esc that has waited out its delay with nothing after it is a key of its
// own; bytes that came meanwhile are read first, as they may still be part of it.
bool TerminalDevice::Impl::settle_escape() {
    if (escape_delay_left() != 0) return false;
    look_at_input(0);
    if (escape_delay_left() == 0) {
        std::vector<KeyEvent> keys;
        decoder.settle(keys);
        decoded.insert(decoded.end(), keys.begin(), keys.end());
    }
    return true;
}

bool TerminalDevice::Impl::take_key(KeyEvent& event) {
    while (!decoded.empty()) {
        event = decoded.front();
        decoded.pop_front();
        // While the window is too small the game cannot be seen: keys are dropped.
        if (fits) return true;
    }
    return false;
}

// Waits up to `timeout_ms` (-1: for ever) for the terminal or a signal. The
// terminal's bytes are read; a signal is seen to only when no bytes came, so
// that a paste costs no look at the signals for each of its keys.
void TerminalDevice::Impl::look_at_input(int timeout_ms) {
    std::array<pollfd, 2> fds{{{STDIN_FILENO, POLLIN, 0}, {signals.fd(), POLLIN, 0}}};
    const nfds_t count = input_ended ? 1 : 2;
    pollfd* first = input_ended ? &fds[1] : &fds[0];
    if (poll(first, count, timeout_ms) <= 0) return;  // a signal's byte stays in the pipe
    const std::size_t before = decoded.size();
    if (!input_ended) read_input(fds[0].revents);
    if (decoded.size() == before && (fds[1].revents & POLLIN)) take_signals();
}

void TerminalDevice::Impl::wait_for_input() {
    // An Esc held back is decided when nothing follows it within the delay.
    const double delay = escape_delay_left();
    look_at_input(delay < 0 ? -1 : static_cast<int>(std::ceil(delay * 1000)));
}

TerminalDevice::TerminalDevice(const TerminalSettings& settings) : impl_(std::make_unique<Impl>(settings)) {}

TerminalDevice::~TerminalDevice() = default;

void TerminalDevice::present(const TextScreen& screen) {
    impl_->top = view_top(impl_->last_screen, screen, LINES);
    impl_->last_screen = screen;
    impl_->presented = true;
    if (impl_->graphics) return;
    if (impl_->fits)
        impl_->draw_text();
    else
        impl_->draw_notice();
}

KeyEvent TerminalDevice::next_event() {
    for (;;) {
        if (impl_->signals.stop_signal() != 0 || impl_->input_ended) return KeyEvent::input_ended();
        KeyEvent event;
        if (impl_->take_key(event)) return event;
        if (impl_->settle_escape()) continue;
        impl_->wait_for_input();
    }
}

// A resize is seen to once the keys that are there have been taken, so a
// paste costs no look at the signals for each of its keys.
bool TerminalDevice::poll_event(KeyEvent& event) {
    if (impl_->signals.stop_signal() != 0 || impl_->input_ended) {
        event = KeyEvent::input_ended();
        return true;
    }
    if (impl_->take_key(event)) return true;
    impl_->look_at_input(0);
    if (impl_->take_key(event)) return true;
    if (impl_->settle_escape() && impl_->take_key(event)) return true;
    if (impl_->signals.stop_signal() != 0 || impl_->input_ended) {
        event = KeyEvent::input_ended();
        return true;
    }
    return false;
}

void TerminalDevice::tone(int frequency, int ticks) {
    if (!speaker_tone(frequency, ticks) && impl_->bell) beep();
}

double TerminalDevice::clock() { return time_of_day(); }

// Keys typed meanwhile are read and kept, and a stop or the end of input
// (a closed terminal, even with SIGHUP ignored) ends the sleep at once.
void TerminalDevice::sleep(double seconds) {
    const double until = monotonic_seconds() + seconds;
    while (impl_->signals.stop_signal() == 0 && !impl_->input_ended) {
        const double left = until - monotonic_seconds();
        if (!(left > 0)) return;
        timespec wait{};
        wait.tv_sec = static_cast<time_t>(left);
        wait.tv_nsec = static_cast<long>((left - static_cast<double>(wait.tv_sec)) * 1e9);
        std::array<pollfd, 2> fds{{{impl_->signals.fd(), POLLIN, 0}, {STDIN_FILENO, POLLIN, 0}}};
        if (ppoll(fds.data(), fds.size(), &wait, nullptr) <= 0) continue;
        if (fds[0].revents & POLLIN) impl_->take_signals();
        impl_->read_input(fds[1].revents);
    }
}

void TerminalDevice::set_graphics_mode() {
    impl_->graphics = true;
    impl_->picture.reset();
    impl_->redraw();
}

void TerminalDevice::present_graphics(const GraphicsScreen& screen) {
    if (!impl_->graphics) return;
    if (!impl_->picture) impl_->picture = std::make_unique<GraphicsScreen>();
    *impl_->picture = screen;
    impl_->redraw();
}

void TerminalDevice::set_text_mode() {
    if (impl_->graphics && impl_->picture) {
        erase_picture(stdout);
        std::fflush(stdout);
    }
    impl_->graphics = false;
    impl_->picture.reset();
    // Setting the mode clears the text screen; the terminal is cleared of every
    // trace of the picture too.
    impl_->last_screen = TextScreen{};
    impl_->drawn_valid = false;
    werase(stdscr);
    clearok(curscr, TRUE);
    impl_->redraw();
}

void TerminalDevice::picture_described(std::string_view utf8) { impl_->picture_words = utf8; }

PictureForm TerminalDevice::picture_form() const { return impl_->picture_form; }

int TerminalDevice::stop_signal() const { return impl_->signals.stop_signal(); }

}  // namespace kalvenkuru
