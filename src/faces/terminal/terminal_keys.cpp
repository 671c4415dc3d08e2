#include "faces/terminal/terminal_keys.hpp"

#include <array>

#include "faces/terminal/curses.hpp"
#include "platform/code_page.hpp"

namespace kalvenkuru {
namespace {

// Scan codes of the cursor block as the PC keyboard gives them alone (or with
// Shift), with Ctrl and with Alt.
struct CursorKey {
    std::string_view name;
    std::uint8_t plain, ctrl, alt;
};
constexpr std::array<CursorKey, 10> CURSOR_KEYS = {{
    {"kUP", scan::UP, 0x8D, 0x98},
    {"kDN", scan::DOWN, 0x91, 0xA0},
    {"kLFT", scan::LEFT, 0x73, 0x9B},
    {"kRIT", scan::RIGHT, 0x74, 0x9D},
    {"kHOM", scan::HOME, 0x77, 0x97},
    {"kEND", scan::END, 0x75, 0x9F},
    {"kPRV", scan::PAGE_UP, 0x84, 0x99},
    {"kNXT", scan::PAGE_DOWN, 0x76, 0xA1},
    {"kIC", scan::INSERT, 0x92, 0xA2},
    {"kDC", scan::DELETE, 0x93, 0xA3},
}};

// F1-F12, then with Shift, Ctrl and Alt: terminals number these F1-F12, F13-F24,
// F25-F36 and F49-F60.
std::optional<std::uint8_t> function_key(int number) {
    const int group = (number - 1) / 12;
    const int key = (number - 1) % 12;  // 0..11
    static constexpr std::array<std::uint8_t, 5> F1_OF = {scan::F1, 0x54, 0x5E, 0, 0x68};
    static constexpr std::array<std::uint8_t, 5> F11_OF = {scan::F11, 0x87, 0x89, 0, 0x8B};
    if (number < 1 || group > 4 || group == 3) return std::nullopt;  // F37-F48: Ctrl+Shift
    if (key < 10) return static_cast<std::uint8_t>(F1_OF[group] + key);
    return static_cast<std::uint8_t>(F11_OF[group] + (key - 10));
}

}  // namespace

std::optional<KeyEvent> key_of_character(char32_t character) {
    switch (character) {
        case U'\r':
        case U'\n':
            return KeyEvent::character(13);
        case U'\b':
        case U'\x7F':
            return KeyEvent::character(8);
        case U'\x1B':
            return KeyEvent::character(27);
        default:
            break;
    }
    // Tab and the Ctrl letters would type picture characters at a prompt.
    if (character < 0x20 || (character >= 0x80 && character < 0xA0)) return std::nullopt;
    auto code = unicode_to_cp437(character);
    if (!code || *code == 0) return std::nullopt;
    return KeyEvent::character(*code);
}

std::optional<KeyEvent> key_of_code(int code, std::string_view name) {
    switch (code) {
        case KEY_ENTER:
            return KeyEvent::character(13);
        case KEY_BACKSPACE:
            return KeyEvent::character(8);
        case KEY_UP:
        case KEY_SR:
            return KeyEvent::extended(scan::UP);
        case KEY_DOWN:
        case KEY_SF:
            return KeyEvent::extended(scan::DOWN);
        case KEY_LEFT:
        case KEY_SLEFT:
            return KeyEvent::extended(scan::LEFT);
        case KEY_RIGHT:
        case KEY_SRIGHT:
            return KeyEvent::extended(scan::RIGHT);
        case KEY_HOME:
        case KEY_SHOME:
        case KEY_A1:
            return KeyEvent::extended(scan::HOME);
        case KEY_END:
        case KEY_SEND:
        case KEY_C1:
            return KeyEvent::extended(scan::END);
        case KEY_PPAGE:
        case KEY_SPREVIOUS:
        case KEY_A3:
            return KeyEvent::extended(scan::PAGE_UP);
        case KEY_NPAGE:
        case KEY_SNEXT:
        case KEY_C3:
            return KeyEvent::extended(scan::PAGE_DOWN);
        case KEY_IC:
        case KEY_SIC:
            return KeyEvent::extended(scan::INSERT);
        case KEY_DC:
        case KEY_SDC:
            return KeyEvent::extended(scan::DELETE);
        case KEY_B2:
            return KeyEvent::extended(0x4C);  // the keypad's 5 without Num Lock
        case KEY_BTAB:
            return KeyEvent::extended(0x0F);  // Shift+Tab
        default:
            break;
    }
    if (code >= KEY_F(1) && code <= KEY_F(60)) {
        if (auto scan = function_key(code - KEY_F(0))) return KeyEvent::extended(*scan);
        return std::nullopt;
    }
    if (code > KEY_MAX && !name.empty()) {
        if (auto scan = scan_code_of_key_name(name)) return KeyEvent::extended(*scan);
    }
    return std::nullopt;
}

std::optional<std::uint8_t> scan_code_of_key_name(std::string_view name) {
    if (name.size() < 2) return std::nullopt;
    const char digit = name.back();
    if (digit < '2' || digit > '8') return std::nullopt;
    const std::string_view base = name.substr(0, name.size() - 1);
    const int modifiers = digit - '1';  // bit 0 Shift, bit 1 Alt, bit 2 Ctrl
    for (const auto& key : CURSOR_KEYS) {
        if (key.name != base) continue;
        if (modifiers & 4) return key.ctrl;
        if (modifiers & 2) return key.alt;
        return key.plain;
    }
    return std::nullopt;
}

}  // namespace kalvenkuru
