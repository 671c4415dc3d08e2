// The stand-in for the PC the game was written for: a text screen, a keyboard,
// a speaker, a VGA card in mode 13h and a clock. The game above this layer never
// talks to a terminal, an audio system or the operating system directly.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

namespace kalvenkuru {

inline constexpr int SCREEN_ROWS = 25;
inline constexpr int SCREEN_COLUMNS = 80;

// One character cell of the text screen: a code-page-437 code and its
// foreground colour (0-15). The background is always black.
struct Cell {
    std::uint8_t character = ' ';
    std::uint8_t colour = 7;
    friend bool operator==(const Cell&, const Cell&) = default;
};

// The text screen as the player should see it. Rows and columns count from 1
// in the console; here they are stored from 0.
struct TextScreen {
    std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS> cells{};
    int cursor_row = 1;     // 1..25
    int cursor_column = 1;  // 1..81: after column 80 the wrap is still pending

    const Cell& at(int row, int column) const { return cells[row - 1][column - 1]; }
    Cell& at(int row, int column) { return cells[row - 1][column - 1]; }
};

inline constexpr int FRAME_WIDTH = 320;
inline constexpr int FRAME_HEIGHT = 200;
inline constexpr std::size_t FRAME_BYTES = FRAME_WIDTH * FRAME_HEIGHT;  // 64,000
inline constexpr std::size_t DAC_VALUES = 256 * 3;                      // 768

// The VGA side: a 320 x 200 frame buffer of colour numbers and the 256 colour
// registers of three 6-bit intensities each.
struct GraphicsScreen {
    std::array<std::uint8_t, FRAME_BYTES> frame{};
    std::array<std::uint8_t, DAC_VALUES> dac{};
};

// A key-down event as the keyboard reports it.
struct KeyEvent {
    enum class Kind {
        Character,    // an ordinary key: code is its code-page-437 code (Enter 13, Esc 27, Backspace 8)
        Extended,     // a key without a character code: code is its PC scan code (arrows, F-keys, ...)
        NoCharacter,  // a key that types nothing, such as Shift pressed alone
        InputEnded,   // no more keys will ever come (end of input, hang-up, a signal to stop)
    };
    Kind kind = Kind::InputEnded;
    std::uint8_t code = 0;

    static KeyEvent character(std::uint8_t c) { return {Kind::Character, c}; }
    static KeyEvent extended(std::uint8_t scan) { return {Kind::Extended, scan}; }
    static KeyEvent no_character() { return {Kind::NoCharacter, 0}; }
    static KeyEvent input_ended() { return {Kind::InputEnded, 0}; }
    friend bool operator==(const KeyEvent&, const KeyEvent&) = default;
};

// PC scan codes of the extended keys the game knows by name.
namespace scan {
inline constexpr std::uint8_t UP = 0x48;
inline constexpr std::uint8_t DOWN = 0x50;
inline constexpr std::uint8_t LEFT = 0x4B;
inline constexpr std::uint8_t RIGHT = 0x4D;
inline constexpr std::uint8_t HOME = 0x47;
inline constexpr std::uint8_t END = 0x4F;
inline constexpr std::uint8_t PAGE_UP = 0x49;
inline constexpr std::uint8_t PAGE_DOWN = 0x51;
inline constexpr std::uint8_t INSERT = 0x52;
inline constexpr std::uint8_t DEL = 0x53;
inline constexpr std::uint8_t F1 = 0x3B;  // F1..F10 are 0x3B..0x44
inline constexpr std::uint8_t F11 = 0x85;
inline constexpr std::uint8_t F12 = 0x86;
}  // namespace scan

// What the game is about to wait for, told to the device just before it waits.
enum class Wait {
    Line,   // a prompt: keys until Enter
    Pause,  // the pause after an action: the next key ends it and stays pending
    Key,    // a screen shown until a key is pressed, or one key such as a keypad digit or an arrow
};

class Device {
public:
    virtual ~Device() = default;

    // Show this text screen. Called only when the game is about to wait (for a
    // key or for time), so a device may update lazily and by difference.
    virtual void present(const TextScreen& screen) = 0;

    // Block until the next key-down event. Never spins.
    virtual KeyEvent next_event() = 0;

    // A key event that has already arrived, without waiting; false when none has.
    virtual bool poll_event(KeyEvent& event) = 0;

    // Start a square-wave tone of `frequency` Hz lasting `ticks` clock ticks of
    // 1/18.2 s and return at once; a tone already sounding is replaced.
    virtual void tone(int frequency, int ticks) = 0;

    // The time of day in seconds since midnight, with fractions.
    virtual double clock() = 0;

    // Sleep for this many seconds (the screen has been presented before).
    virtual void sleep(double seconds) = 0;

    // The VGA card. set_graphics_mode switches to 320 x 200 in 256 colours with a
    // black screen; set_text_mode back to the 80 x 25 text screen. While in
    // graphics mode, present_graphics shows the frame buffer with its colours.
    virtual void set_graphics_mode() = 0;
    virtual void set_text_mode() = 0;
    virtual void present_graphics(const GraphicsScreen& screen) = 0;

    // The text as the game writes it, in order, as it happens. A face that
    // speaks in lines rather than showing the screen lives on these; faces that
    // show the screen ignore them. Rows and columns count from 1.
    virtual void text_cleared() {}
    // The cursor was placed: what follows is written at a chosen place on the
    // screen, not where the text had got to.
    virtual void text_located(int /*row*/, int /*column*/) {}
    // Text in one colour (0 is black on black: written but not seen).
    virtual void text_written(std::string_view /*utf8*/, int /*colour*/) {}
    virtual void text_line_ended() {}
    // Just before next_event: what kind of answer the game waits for.
    virtual void waiting(Wait /*wait*/) {}
    // What the picture about to be shown depicts, in words, for faces that
    // cannot show it.
    virtual void picture_described(std::string_view /*utf8*/) {}
};

inline constexpr double TICKS_PER_SECOND = 18.2;

}  // namespace kalvenkuru
