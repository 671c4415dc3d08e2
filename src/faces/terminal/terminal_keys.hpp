// What the terminal's keys become on the PC keyboard the game expects: typed
// characters as code-page-437 codes, the other keys as PC scan codes.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/device.hpp"

namespace kalvenkuru {

// A character the terminal typed (a Unicode code point). Enter (CR or LF) is 13,
// Backspace (BS or DEL) is 8 and Esc is 27; other control characters and
// characters without a code-page-437 form type nothing.
std::optional<KeyEvent> key_of_character(char32_t character);

// A key the terminal reported by its curses key code (KEY_UP, KEY_F(1), ...).
// Codes beyond the standard set are keys the terminal describes by name, such
// as "kLFT5" for Ctrl+Left; pass that name too. Keys the PC keyboard has no
// counterpart for give nothing.
std::optional<KeyEvent> key_of_code(int code, std::string_view name = {});

// The PC scan code of a key named as terminal descriptions name modified keys:
// a base name (kUP, kDN, kLFT, kRIT, kHOM, kEND, kPRV, kNXT, kIC, kDC) and a
// modifier digit 2-8 (Shift 1, Alt 2, Ctrl 4, plus one).
std::optional<std::uint8_t> scan_code_of_key_name(std::string_view name);

}  // namespace kalvenkuru
