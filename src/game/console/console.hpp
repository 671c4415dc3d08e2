// The game's console: the 80 x 25 text screen with its cursor and wrap rule, the
// keyboard queue, line input, the two key waits, single-key polling, tones and
// the error stop. Texts go in and come out as UTF-8; the screen holds
// code-page-437 codes.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

#include "pc/device.hpp"

namespace kalvenkuru {

// Thrown to end the program: the menu's quit goes through the location loop,
// but the error stop and the end of input can come from anywhere.
struct ProgramEnd {
    int status = 0;
    // For the player after the game has given the terminal back: why it
    // stopped, when the screen could not say it all (empty when it could);
    // one line each.
    std::string note;
    // Stopped from outside: the input ended (a stop signal, a hang-up, a
    // closed window, the end of a piped file) before the game did.
    bool stopped = false;
};

// Keys the keyboard queue holds, as the PC's keyboard buffer did, while the
// game is busy; further keys are dropped with a beep of this pitch and
// length. A prompt that is waiting takes keys as they come, up to its
// MAX_ANSWER_LENGTH.
inline constexpr std::size_t KEY_QUEUE_LENGTH = 15;
inline constexpr int FULL_QUEUE_BEEP_HZ = 880;
inline constexpr int FULL_QUEUE_BEEP_TICKS = 2;

// The longest answer line the editor takes; further keys are refused.
inline constexpr std::size_t MAX_ANSWER_LENGTH = 255;

class Console {
public:
    explicit Console(Device& device);

    // Screen output.
    void clear_screen();
    void set_color(int colour);
    int color() const { return colour_; }
    void print_text(std::string_view text);
    void print_line(std::string_view text = {});
    void print_number(double value);
    void print_heading(std::string_view title, int colour, int count);
    // The same with the underline the game draws as a rule: under the title's
    // text, from its first to its last non-blank character.
    void print_heading(std::string_view title, int colour);
    // Prints a code-page-437 code as it is, such as one read back with char_at.
    void print_code(std::uint8_t code);
    void locate(int row, int column);
    std::uint8_t char_at(int row, int column) const;

    // Input.
    std::string ask(std::string_view prompt, bool add_question_mark = false);
    float ask_number(std::string_view prompt);
    void wait_key();
    // Takes one key (waiting if none is queued) and returns it as poll_key would.
    std::string wait_any_key();
    std::string poll_key();

    // Called just before each wait for a key or a line.
    void set_wait_listener(std::function<void()> listener) { wait_listener_ = std::move(listener); }

    // Sound.
    void play_tone(int frequency, int ticks);

    // Time, through the device.
    double clock() const { return device_.clock(); }
    void sleep(double seconds);

    // Stops the program in an orderly way after a file error no one handles.
    // `note` goes with the program's end for the player (see ProgramEnd).
    [[noreturn]] void error_stop(std::string_view message, std::string_view place, std::string note = {});

    // VGA mode 13h for the full-screen pictures.
    void enter_graphics_mode();
    GraphicsScreen& graphics() { return graphics_; }
    void leave_graphics_mode();

    // Hands the screen to the device now; the program's last screen is shown
    // this way when it ends without waiting.
    void present();

    const TextScreen& screen() const { return screen_; }
    Device& device() { return device_; }

private:
    void put_character(std::uint8_t code);
    void new_line();
    void scroll_up();
    void drain_device();
    void queue_key(const KeyEvent& key);
    void write(std::string_view utf8);
    KeyEvent next_event(Wait wait);
    bool take_queued(KeyEvent& key);
    KeyEvent next_line_key();
    std::string read_line();

    Device& device_;
    TextScreen screen_;
    GraphicsScreen graphics_;
    bool graphics_mode_ = false;
    int colour_ = 7;
    std::deque<KeyEvent> queue_;
    double tone_ends_at_ = 0;
    std::function<void()> wait_listener_;
    // Seconds until the last tone ends (negative once it has), midnight or not.
    double tone_time_left() const;
};

// Splits an answer line the way the console accepts it: blanks trimmed, one
// optional quoted field. Returns false when the line must be typed again.
bool parse_answer(std::string_view line, std::string& answer);
// The number grammar of ask_number; an empty line is 0.
bool parse_number(std::string_view line, float& value);

}  // namespace kalvenkuru
