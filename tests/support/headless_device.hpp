// A scripted device for tests: key events are handed out one at a time, only
// when the game waits, every presented screen is kept, and the clock is
// virtual, so sleeping costs no real time.
#pragma once

#include <cstdint>
#include <deque>
#include <string_view>
#include <vector>

#include "pc/device.hpp"

namespace kalvenkuru {

class HeadlessDevice : public Device {
public:
    struct Tone {
        int frequency;
        int ticks;
        double started_at;
    };
    enum class Mode { Text, Graphics };

    explicit HeadlessDevice(double start_clock = 12 * 3600.0);

    // Queue key events for the game's next waits. type() takes UTF-8 text;
    // "\r" is Enter, "\x1b" Esc, "\b" Backspace.
    HeadlessDevice& type(std::string_view utf8);
    HeadlessDevice& press(KeyEvent event);
    // Keys already pressed before the game looks: they are in the keyboard
    // buffer, as if typed while the game was busy.
    HeadlessDevice& type_ahead(std::string_view utf8);
    // Keys that reach the device together once the game waits, as a paste or
    // an input method sends them: the wait takes the first, and the others
    // are there at once, before the game looks again.
    HeadlessDevice& type_at_once(std::string_view utf8);

    void present(const TextScreen& screen) override;
    KeyEvent next_event() override;
    bool poll_event(KeyEvent& event) override;
    void tone(int frequency, int ticks) override;
    double clock() override { return clock_; }
    void sleep(double seconds) override;
    void set_graphics_mode() override;
    void set_text_mode() override;
    void present_graphics(const GraphicsScreen& screen) override;

    // What the game did.
    const std::vector<TextScreen>& screens() const { return screens_; }
    const TextScreen& last_screen() const;
    const std::vector<Tone>& tones() const { return tones_; }
    const std::vector<Mode>& mode_switches() const { return mode_switches_; }
    const std::vector<GraphicsScreen>& graphics_shown() const { return graphics_shown_; }
    double slept() const { return slept_; }
    std::size_t events_left() const { return script_.size(); }
    void set_clock(double seconds) { clock_ = seconds; }
    // Keep only the last `count` presented screens (long scripts).
    void keep_last_screens(std::size_t count) { screen_limit_ = count; }

private:
    static std::vector<KeyEvent> events_of(std::string_view utf8);

    struct Scripted {
        KeyEvent event;
        bool with_previous = false;  // arrives in the same burst as the key before
    };
    std::deque<Scripted> script_;
    std::deque<KeyEvent> ahead_;
    std::vector<TextScreen> screens_;
    std::vector<Tone> tones_;
    std::vector<Mode> mode_switches_;
    std::vector<GraphicsScreen> graphics_shown_;
    double clock_;
    double slept_ = 0;
    static constexpr double KEY_INTERVAL = 0.05;  // the virtual clock moves on this much at each key
    std::size_t screen_limit_ = SIZE_MAX;
};

// The rows of a screen as UTF-8 text with trailing blanks removed.
std::string screen_row(const TextScreen& screen, int row);
std::string screen_text(const TextScreen& screen);

}  // namespace kalvenkuru
