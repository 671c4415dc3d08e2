/*
 * A device without a screen or keyboard: it plays keys from a script and records what the game
 * shows, sounds and switches. Scripted keys wait in script_ until next_event takes them, while
 * keys in ahead_ can be had at once through poll_event. Time is simulated in clock_, which moves
 * only when a scripted key is taken or the game sleeps, so runs need no real waiting.
 */
#include "support/headless_device.hpp"

#include <cmath>
#include <string>

#include "pc/code_page.hpp"

namespace kalvenkuru {

HeadlessDevice::HeadlessDevice(double start_clock) : clock_(start_clock) {}

// Each character gives one event, however many UTF-8 bytes it has; next_utf8 moves pos past it.
// Characters with no CP437 code are dropped silently.
std::vector<KeyEvent> HeadlessDevice::events_of(std::string_view utf8) {
    std::vector<KeyEvent> events;
    for (std::size_t pos = 0; pos < utf8.size();) {
        if (auto code = unicode_to_cp437(next_utf8(utf8, pos))) events.push_back(KeyEvent::character(*code));
    }
    return events;
}

HeadlessDevice& HeadlessDevice::type(std::string_view utf8) {
    for (auto event : events_of(utf8)) script_.push_back({event});
    return *this;
}

HeadlessDevice& HeadlessDevice::press(KeyEvent event) {
    script_.push_back({event});
    return *this;
}

// Only the keys after the first are marked with_previous, so "abc" forms one burst that doesn't
// attach itself to keys scripted earlier.
HeadlessDevice& HeadlessDevice::type_at_once(std::string_view utf8) {
    bool first = true;
    for (auto event : events_of(utf8)) {
        script_.push_back({event, !first});
        first = false;
    }
    return *this;
}

HeadlessDevice& HeadlessDevice::type_ahead(std::string_view utf8) {
    for (auto event : events_of(utf8)) ahead_.push_back(event);
    return *this;
}

void HeadlessDevice::present(const TextScreen& screen) {
    // A limit of zero keeps no screens, and must leave here because the trimming below counts back
    // limit minus one.
    if (screen_limit_ == 0) return;
    // Room is made before adding: with a limit of 3 and 3 screens held, the oldest goes and 2
    // stay.
    if (screens_.size() >= screen_limit_) screens_.erase(screens_.begin(), screens_.end() - (screen_limit_ - 1));
    screens_.push_back(screen);
}

KeyEvent HeadlessDevice::next_event() {
    // An exhausted script reports the end of input on every further call, without moving the
    // clock.
    if (script_.empty()) return KeyEvent::input_ended();
    const KeyEvent event = script_.front().event;
    script_.pop_front();
    // The rest of a burst moves to ahead_, so after 'a' of "abc" is returned, poll_event gives 'b'
    // and then 'c'.
    while (!script_.empty() && script_.front().with_previous) {
        ahead_.push_back(script_.front().event);
        script_.pop_front();
    }
    clock_ = std::fmod(clock_ + KEY_INTERVAL, 86400.0);
    return event;
}

bool HeadlessDevice::poll_event(KeyEvent& event) {
    if (ahead_.empty()) return false;
    event = ahead_.front();
    ahead_.pop_front();
    return true;
}

// A tone is stamped with the current time but takes none itself.
void HeadlessDevice::tone(int frequency, int ticks) { tones_.push_back({frequency, ticks, clock_}); }

void HeadlessDevice::sleep(double seconds) {
    if (seconds <= 0) return;
    slept_ += seconds;
    // The clock wraps at midnight, while slept_ keeps the full total.
    clock_ = std::fmod(clock_ + seconds, 86400.0);
}

void HeadlessDevice::set_graphics_mode() { mode_switches_.push_back(Mode::Graphics); }
void HeadlessDevice::set_text_mode() { mode_switches_.push_back(Mode::Text); }
void HeadlessDevice::present_graphics(const GraphicsScreen& screen) { graphics_shown_.push_back(screen); }

const TextScreen& HeadlessDevice::last_screen() const {
    // The blank screen is static because a reference to it is returned when nothing has been
    // shown.
    static const TextScreen blank{};
    return screens_.empty() ? blank : screens_.back();
}

std::string screen_row(const TextScreen& screen, int row) {
    std::string codes;
    for (int column = 1; column <= SCREEN_COLUMNS; ++column)
        codes += static_cast<char>(screen.at(row, column).character);
    while (!codes.empty() && (codes.back() == ' ' || codes.back() == '\0')) codes.pop_back();
    return cp437_to_utf8(codes);
}

std::string screen_text(const TextScreen& screen) {
    std::string text;
    // Empty rows at the bottom are then trimmed to a single final newline, but those between texts
    // stay, so row positions still count from the top.
    for (int row = 1; row <= SCREEN_ROWS; ++row) text += screen_row(screen, row) + "\n";
    while (text.size() >= 2 && text[text.size() - 1] == '\n' && text[text.size() - 2] == '\n') text.pop_back();
    return text;
}

}  // namespace kalvenkuru
