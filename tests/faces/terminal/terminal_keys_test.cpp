#include "faces/terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

#include "faces/terminal/curses.hpp"

namespace kalvenkuru {
namespace {

TEST(TerminalKeys, TypedCharactersBecomePcCodes) {
    struct Case {
        char32_t typed;
        std::optional<KeyEvent> key;
    };
    const Case cases[] = {
        {U'k', KeyEvent::character('k')},
        {U'ä', KeyEvent::character(0x84)},
        {U'ö', KeyEvent::character(0x94)},
        {U'Ä', KeyEvent::character(0x8E)},
        {U'·', KeyEvent::character(0xFA)},
        {U' ', KeyEvent::character(' ')},
        {U'\r', KeyEvent::character(13)},
        {U'\n', KeyEvent::character(13)},
        {U'\x7F', KeyEvent::character(8)},
        {U'\b', KeyEvent::character(8)},
        {U'\x1B', KeyEvent::character(27)},
        // Nothing the code page could show, and no control character a prompt would echo.
        {U'€', std::nullopt},
        {U'😀', std::nullopt},
        {U'\t', std::nullopt},
        {U'\x01', std::nullopt},
        {U'\0', std::nullopt},
        {U'\x85', std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(key_of_character(c.typed), c.key) << int(c.typed);
}

TEST(TerminalKeys, CursesKeysBecomePcScanCodes) {
    struct Case {
        int code;
        std::optional<KeyEvent> key;
    };
    const Case cases[] = {
        {KEY_UP, KeyEvent::extended(scan::UP)},
        {KEY_DOWN, KeyEvent::extended(scan::DOWN)},
        {KEY_LEFT, KeyEvent::extended(scan::LEFT)},
        {KEY_RIGHT, KeyEvent::extended(scan::RIGHT)},
        {KEY_SLEFT, KeyEvent::extended(scan::LEFT)},
        {KEY_HOME, KeyEvent::extended(scan::HOME)},
        {KEY_END, KeyEvent::extended(scan::END)},
        {KEY_PPAGE, KeyEvent::extended(scan::PAGE_UP)},
        {KEY_NPAGE, KeyEvent::extended(scan::PAGE_DOWN)},
        {KEY_IC, KeyEvent::extended(scan::INSERT)},
        {KEY_DC, KeyEvent::extended(scan::DELETE)},
        {KEY_F(1), KeyEvent::extended(scan::F1)},
        {KEY_F(10), KeyEvent::extended(0x44)},
        {KEY_F(11), KeyEvent::extended(scan::F11)},
        {KEY_F(12), KeyEvent::extended(scan::F12)},
        {KEY_F(13), KeyEvent::extended(0x54)},  // Shift+F1
        {KEY_F(24), KeyEvent::extended(0x88)},  // Shift+F12
        {KEY_F(25), KeyEvent::extended(0x5E)},  // Ctrl+F1
        {KEY_F(49), KeyEvent::extended(0x68)},  // Alt+F1
        {KEY_F(60), KeyEvent::extended(0x8C)},  // Alt+F12
        {KEY_F(37), std::nullopt},              // Ctrl+Shift+F1: no PC code
        {KEY_BTAB, KeyEvent::extended(0x0F)},
        {KEY_ENTER, KeyEvent::character(13)},
        {KEY_BACKSPACE, KeyEvent::character(8)},
        {KEY_MOUSE, std::nullopt},
        {KEY_RESIZE, std::nullopt},
    };
    for (const auto& c : cases) EXPECT_EQ(key_of_code(c.code), c.key) << c.code;
}

TEST(TerminalKeys, ModifiedCursorKeysAreKnownByName) {
    EXPECT_EQ(key_of_code(KEY_MAX + 10, "kLFT5"), KeyEvent::extended(0x73));     // Ctrl+Left
    EXPECT_EQ(key_of_code(KEY_MAX + 11, "kRIT3"), KeyEvent::extended(0x9D));     // Alt+Right
    EXPECT_EQ(key_of_code(KEY_MAX + 12, "kUP2"), KeyEvent::extended(scan::UP));  // Shift+Up
    EXPECT_EQ(key_of_code(KEY_MAX + 13, "kDC6"), KeyEvent::extended(0x93));      // Ctrl+Shift+Del
    EXPECT_EQ(key_of_code(KEY_MAX + 14, "kxIN"), std::nullopt);                  // focus in
    EXPECT_EQ(key_of_code(KEY_MAX + 15, "kUP9"), std::nullopt);
    EXPECT_EQ(key_of_code(KEY_MAX + 16, ""), std::nullopt);
    EXPECT_EQ(scan_code_of_key_name("kHOM7"), 0x77);  // Ctrl+Alt: Ctrl wins
}

}  // namespace
}  // namespace kalvenkuru
