#include "game/locations/fifth_floor/elevator_keypad.hpp"

#include <array>
#include <string>

#include "game/locations/fifth_floor/keypad_code.hpp"

namespace kalvenkuru {
namespace {

// clang-format off
// Rows 1 to 10 from column 1; the digits stand at columns 3, 5 and 7.
constexpr const char* KEYPAD_ROWS[] = {
    "",
    " ╔═╦═╦═╗",
    " ║7║8║9║",
    " ╠═╬═╬═╣",
    " ║4║5║6║",
    " ╠═╬═╬═╣",
    " ║1║2║3║",
    " ╠═╬═╬═╣",
    " ║0║·║·║ ",
    " ╚═╩═╩═╝ ",
};

struct DigitCell {
    int row;
    int column;
};

// Where each digit 0-9 stands on the keypad.
constexpr std::array<DigitCell, 10> DIGIT_CELLS = {{
    {9, 3},                  // 0
    {7, 3}, {7, 5}, {7, 7},  // 1 2 3
    {5, 3}, {5, 5}, {5, 7},  // 4 5 6
    {3, 3}, {3, 5}, {3, 7},  // 7 8 9
}};
// clang-format on

constexpr int LIT_DIGIT_COLOUR = 4;
constexpr int TONE_TICKS = 3;

int tone_of(int digit) { return 130 + 10 * digit; }

bool is_digit_key(const std::string& key) { return key.size() == 1 && key[0] >= '0' && key[0] <= '9'; }

void draw_keypad(Console& console) {
    int row = 1;
    for (const char* line : KEYPAD_ROWS) {
        console.locate(row++, 1);
        console.print_line(line);
    }
}

// Blocks for the next digit key; every other key is swallowed without a reaction.
std::string next_digit(Console& console) {
    for (;;) {
        std::string key = console.wait_any_key();
        if (is_digit_key(key)) return key;
    }
}

}  // namespace

Departure keypad_screen(Game& game) {
    Console& console = game.console;
    const GameState& s = game.state;
    console.clear_screen();
    std::array<std::string, 4> entered;
    int count = 0;
    for (;;) {
        // Not cleared between digits: the redraw turns the last red digit grey again.
        draw_keypad(console);
        const std::string key = next_digit(console);
        count = count + 1;
        const int digit = key[0] - '0';
        console.locate(DIGIT_CELLS[digit].row, DIGIT_CELLS[digit].column);
        console.set_color(LIT_DIGIT_COLOUR);
        console.print_line(key);
        console.set_color(7);
        console.play_tone(tone_of(digit), TONE_TICKS);
        entered[count - 1] = key;
        if (count == 4) break;
        // The key that ends the pause stays queued and is the next digit read.
        console.wait_key();
    }

    bool right_code = true;
    for (int i = 0; i < 4; ++i) {
        if (entered[i][0] != keypad_code[i]) right_code = false;
    }
    if (right_code && s.floor == 5) return Location::BasementHub;
    if (right_code && s.floor == 1) return Location::FifthFloorHub;
    if (s.floor == 5) return Location::FifthFloorHub;
    // A wrong code in the basement: the hub finishes its pass with the keypad on screen.
    return std::nullopt;
}

Location ElevatorKeypad(Game& game) {
    // Entered as a location only from the fifth-floor hall, where every code
    // names the hub to go to; should none be named, the fifth floor it is.
    return keypad_screen(game).value_or(Location::FifthFloorHub);
}

}  // namespace kalvenkuru
