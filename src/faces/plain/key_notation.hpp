// How a line of text stands for keys when the game waits for keys one at a
// time: the keypad's digits typed one after another, the arrows as letters
// or words, Esc as a word.
#pragma once

#include <string_view>
#include <vector>

#include "pc/device.hpp"

namespace kalvenkuru {

// The keys a line typed at a key wait stands for. Words are separated by
// blanks or commas: `esc` is Esc, `enter` is Enter, `space` is the space bar;
// up, down, left and right (also ylös, alas, vasen, vasemmalle, oikea,
// oikealle) are the arrows, and a word of only the letters u, d, l and r is
// that many arrows (`uurd`). The arrows' escape sequences as a terminal sends
// them (ESC [ A, ESC O A, ESC [ 1 ; 5 A) are arrows too; other keys' sequences
// stand for nothing, so a line of only those has no keys. Any other word is
// its characters, one key each ("1396"). An empty line is Enter; a line of
// blanks is the space bar.
std::vector<KeyEvent> keys_of_line(std::string_view line);

// The keys of a line typed at a prompt: its characters, then Enter.
std::vector<KeyEvent> answer_keys(std::string_view line);

}  // namespace kalvenkuru
