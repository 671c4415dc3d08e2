#include "game/console/console.hpp"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <utility>
#include <vector>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr std::uint8_t ENTER = 13;
constexpr std::uint8_t BACKSPACE = 8;
constexpr std::uint8_t HALF_BLOCK = 223;  // ▀

bool is_blank(char c) { return c == ' ' || c == '\t'; }

std::string_view trim(std::string_view text) {
    while (!text.empty() && is_blank(text.front())) text.remove_prefix(1);
    while (!text.empty() && is_blank(text.back())) text.remove_suffix(1);
    return text;
}

std::string key_text(const KeyEvent& key) {
    if (key.kind == KeyEvent::Kind::Extended) return std::string{'\0', static_cast<char>(key.code)};
    return std::string(1, static_cast<char>(key.code));
}

}  // namespace

bool parse_answer(std::string_view line, std::string& answer) {
    std::string_view field = trim(line);
    if (!field.empty() && field.front() == '"') {
        std::size_t closing = field.find('"', 1);
        if (closing == std::string_view::npos) {
            answer = field.substr(1);
            return true;
        }
        if (!trim(field.substr(closing + 1)).empty()) return false;
        answer = field.substr(1, closing - 1);
        return true;
    }
    if (field.find(',') != std::string_view::npos) return false;
    answer = field;
    return true;
}

// The grammar: an optional sign, digits with an optional point (or a point
// and digits), then an optional exponent of e, E, d or D with an optional sign
// and digits. Checked in one pass, so no length of line is too long.
bool parse_number(std::string_view line, float& value) {
    const std::string_view field = trim(line);
    if (field.empty()) {
        value = 0;
        return true;
    }
    std::size_t at = 0;
    auto digits = [&] {
        const std::size_t start = at;
        while (at < field.size() && field[at] >= '0' && field[at] <= '9') ++at;
        return at - start;
    };
    auto sign = [&] {
        if (at < field.size() && (field[at] == '+' || field[at] == '-')) ++at;
    };
    sign();
    std::size_t mantissa = digits();
    if (at < field.size() && field[at] == '.') {
        ++at;
        mantissa += digits();
    }
    if (mantissa == 0) return false;
    if (at < field.size() && std::string_view("eEdD").find(field[at]) != std::string_view::npos) {
        ++at;
        sign();
        if (digits() == 0) return false;
    }
    if (at != field.size()) return false;
    std::string normal(field);
    std::replace(normal.begin(), normal.end(), 'd', 'e');
    std::replace(normal.begin(), normal.end(), 'D', 'e');
    value = std::strtof(normal.c_str(), nullptr);
    return true;
}

Console::Console(Device& device) : device_(device) {}

// ---- Screen output ----

void Console::clear_screen() {
    device_.text_cleared();
    for (auto& row : screen_.cells) row.fill(Cell{' ', static_cast<std::uint8_t>(colour_)});
    screen_.cursor_row = 1;
    screen_.cursor_column = 1;
}

void Console::set_color(int colour) { colour_ = colour & 15; }

void Console::scroll_up() {
    std::move(screen_.cells.begin() + 1, screen_.cells.end(), screen_.cells.begin());
    screen_.cells.back().fill(Cell{' ', static_cast<std::uint8_t>(colour_)});
}

void Console::write(std::string_view utf8) {
    device_.text_written(utf8, colour_);
    for (char code : utf8_to_cp437(utf8)) put_character(static_cast<std::uint8_t>(code));
}

void Console::new_line() {
    screen_.cursor_column = 1;
    if (screen_.cursor_row == SCREEN_ROWS) {
        scroll_up();
    } else {
        ++screen_.cursor_row;
    }
}

// The wrap is deferred: writing column 80 leaves the cursor past the edge, and
// only the next character moves it to the next row.
void Console::put_character(std::uint8_t code) {
    if (screen_.cursor_column > SCREEN_COLUMNS) new_line();
    screen_.at(screen_.cursor_row, screen_.cursor_column) = Cell{code, static_cast<std::uint8_t>(colour_)};
    ++screen_.cursor_column;
}

void Console::print_text(std::string_view text) { write(text); }

void Console::print_line(std::string_view text) {
    write(text);
    device_.text_line_ended();
    new_line();
}

void Console::print_code(std::uint8_t code) { write(cp437_to_utf8(std::string(1, static_cast<char>(code)))); }

void Console::print_number(double value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.7g", std::fabs(value));
    std::string text = digits;
    if (text.rfind("0.", 0) == 0) text.erase(0, 1);  // the number format writes .5, not 0.5
    print_line(std::string(value < 0 ? "-" : " ") + text + " ");
}

void Console::print_heading(std::string_view title, int colour, int count) {
    set_color(7);
    print_line(title);
    set_color(colour);
    const std::size_t indent = std::min(title.find_first_not_of(' '), title.size());
    std::string underline(indent, ' ');
    for (int i = 0; i < count; ++i) underline += static_cast<char>(HALF_BLOCK);
    print_line(cp437_to_utf8(underline));
    set_color(7);
}

void Console::print_heading(std::string_view title, int colour) {
    const std::string codes = utf8_to_cp437(title);
    const std::size_t first = codes.find_first_not_of(' ');
    const std::size_t count = first == std::string::npos ? 0 : codes.find_last_not_of(' ') - first + 1;
    print_heading(title, colour, static_cast<int>(count));
}

void Console::locate(int row, int column) {
    screen_.cursor_row = std::clamp(row, 1, SCREEN_ROWS);
    screen_.cursor_column = std::clamp(column, 1, SCREEN_COLUMNS);
    device_.text_located(screen_.cursor_row, screen_.cursor_column);
}

std::uint8_t Console::char_at(int row, int column) const { return screen_.at(row, column).character; }

// ---- Keyboard ----

void Console::present() {
    if (graphics_mode_) {
        device_.present_graphics(graphics_);
    } else {
        device_.present(screen_);
    }
}

// The queue holds as many keys as the PC's keyboard buffer; a key that finds
// it full is dropped with a short beep, which never cuts into a tone of the
// game's own (and so sounds at most once while it lasts).
void Console::queue_key(const KeyEvent& key) {
    if (key.kind == KeyEvent::Kind::NoCharacter) return;
    if (queue_.size() < KEY_QUEUE_LENGTH) {
        queue_.push_back(key);
        return;
    }
    if (tone_time_left() <= 0) {
        device_.tone(FULL_QUEUE_BEEP_HZ, FULL_QUEUE_BEEP_TICKS);
        tone_ends_at_ = device_.clock() + FULL_QUEUE_BEEP_TICKS / TICKS_PER_SECOND;
    }
}

// Keys that reached the device while the game was busy belong to the queue.
void Console::drain_device() {
    KeyEvent event;
    while (device_.poll_event(event)) {
        if (event.kind == KeyEvent::Kind::InputEnded) throw ProgramEnd{0, {}, true};
        queue_key(event);
    }
}

KeyEvent Console::next_event(Wait wait) {
    present();
    if (wait_listener_) wait_listener_();
    device_.waiting(wait);
    KeyEvent event = device_.next_event();
    if (event.kind == KeyEvent::Kind::InputEnded) throw ProgramEnd{0, {}, true};
    return event;
}

bool Console::take_queued(KeyEvent& key) {
    drain_device();
    if (queue_.empty()) return false;
    key = queue_.front();
    queue_.pop_front();
    return true;
}

void Console::wait_key() {
    drain_device();
    queue_key(next_event(Wait::Pause));
}

std::string Console::wait_any_key() {
    KeyEvent key;
    while (!take_queued(key)) queue_key(next_event(Wait::Key));
    return key_text(key);
}

std::string Console::poll_key() {
    KeyEvent key;
    if (!take_queued(key)) return {};
    return key_text(key);
}

// The next key for a prompt that is waiting: the queued keys first, then each
// key as it reaches the device, however many come at once (a paste, a burst
// over a slow link, a word from an input method). The queue's bound is for
// keys typed while the game is busy; a waiting prompt is not busy.
KeyEvent Console::next_line_key() {
    KeyEvent key;
    if (!queue_.empty()) {
        key = queue_.front();
        queue_.pop_front();
        return key;
    }
    if (device_.poll_event(key)) {
        if (key.kind == KeyEvent::Kind::InputEnded) throw ProgramEnd{0, {}, true};
        return key;
    }
    return next_event(Wait::Line);
}

// The line editor: typing is echoed in the current colour, Backspace takes
// back the last character, Enter ends the line. Extended keys do nothing.
std::string Console::read_line() {
    std::string line;  // code-page-437 codes
    std::vector<std::pair<int, int>> echoed;
    int scrolled = 0;
    drain_device();  // keys typed while the game was busy, as many as the queue holds
    for (;;) {
        const KeyEvent key = next_line_key();
        if (key.kind != KeyEvent::Kind::Character) continue;
        if (key.code == ENTER) break;
        if (key.code == BACKSPACE) {
            if (line.empty()) continue;
            line.pop_back();
            auto [row, column] = echoed.back();
            echoed.pop_back();
            row -= scrolled;
            if (row >= 1) {
                screen_.at(row, column) = Cell{' ', static_cast<std::uint8_t>(colour_)};
                screen_.cursor_row = row;
                screen_.cursor_column = column;
            }
            continue;
        }
        if (key.code < 32 || line.size() >= MAX_ANSWER_LENGTH) continue;
        const int row_before = screen_.cursor_row;
        const bool at_bottom = row_before == SCREEN_ROWS && screen_.cursor_column > SCREEN_COLUMNS;
        put_character(key.code);
        if (at_bottom) {
            // The echo scrolled the screen: earlier positions moved up a row.
            ++scrolled;
        }
        line += static_cast<char>(key.code);
        echoed.emplace_back(screen_.cursor_row + scrolled, screen_.cursor_column - 1);
    }
    new_line();
    return line;
}

std::string Console::ask(std::string_view prompt, bool add_question_mark) {
    for (;;) {
        print_text(prompt);
        if (add_question_mark) print_text("? ");
        std::string answer;
        if (parse_answer(read_line(), answer)) return cp437_to_utf8(answer);
        print_line("Redo from start");
    }
}

float Console::ask_number(std::string_view prompt) {
    for (;;) {
        print_text(prompt);
        float value = 0;
        if (parse_number(read_line(), value)) return value;
        print_line("Redo from start");
    }
}

// ---- Sound and time ----

double Console::tone_time_left() const {
    double left = tone_ends_at_ - device_.clock();
    if (left > 12 * 3600.0) left -= 86400.0;  // the clock has passed midnight since
    return left;
}

void Console::play_tone(int frequency, int ticks) {
    const double tick = 1.0 / TICKS_PER_SECOND;
    const double left = tone_time_left();
    if (left >= 2 * tick) sleep(left - 2 * tick + 1e-6);
    device_.tone(frequency, ticks);
    tone_ends_at_ = device_.clock() + ticks * tick;
}

// A stop or the end of input that came while sleeping ends the program here,
// so a timed show ends on the screen the player saw.
void Console::sleep(double seconds) {
    present();
    device_.sleep(seconds);
    drain_device();
}

// ---- Error stop ----

void Console::error_stop(std::string_view message, std::string_view place, std::string note) {
    if (graphics_mode_) leave_graphics_mode();
    set_color(7);
    if (screen_.cursor_column != 1) new_line();
    print_text(message);
    print_text(" in ");
    print_line(place);
    print_line("Hit any key to return to system");
    try {
        sleep(0.5);
        drain_device();
        queue_.clear();
        wait_any_key();
    } catch (const ProgramEnd&) {
    }
    throw ProgramEnd{1, std::move(note)};
}

// ---- Graphics ----

void Console::enter_graphics_mode() {
    device_.set_graphics_mode();
    graphics_mode_ = true;
    graphics_.frame.fill(0);
    graphics_.dac.fill(0);
}

void Console::leave_graphics_mode() {
    device_.set_text_mode();
    graphics_mode_ = false;
    colour_ = 7;
    clear_screen();
}

}  // namespace kalvenkuru
