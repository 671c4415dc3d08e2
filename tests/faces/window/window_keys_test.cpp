/*
 * Feeds hand-made SDL key and text events to WindowKeys and compares the KeyEvents it returns,
 * without a window or SDL's video. key_down covers keys that have a code of their own and reports
 * full-screen requests through its command argument, text covers typed characters, and key_up
 * reports a modifier that was pressed alone. A plain letter therefore gives nothing on key_down,
 * or it would arrive twice. Each test makes its own WindowKeys, because key_up's answer depends on
 * the presses before it.
 */
#include "faces/window/window_keys.hpp"

#include <gtest/gtest.h>

namespace kalvenkuru::testing {
namespace {

// Where a letter or digit sits on a US keyboard (SDL's own lookup needs its video started).
SDL_Scancode scancode_of(SDL_Keycode code) {
    // Both ranges run in the same order, so the offset carries over: SDLK_c is 2 past SDLK_a and
    // gives SDL_SCANCODE_C.
    if (code >= SDLK_a && code <= SDLK_z) return static_cast<SDL_Scancode>(SDL_SCANCODE_A + (code - SDLK_a));
    if (code >= SDLK_1 && code <= SDLK_9) return static_cast<SDL_Scancode>(SDL_SCANCODE_1 + (code - SDLK_1));
    // 0 needs its own case: its key code comes before 1, its scancode after 9.
    if (code == SDLK_0) return SDL_SCANCODE_0;
    return SDL_SCANCODE_UNKNOWN;
}

// The event's type and state stay zero; whether it is a press or a release is told by the method
// it is passed to.
SDL_KeyboardEvent key(SDL_Keycode code, Uint16 modifiers = KMOD_NONE, SDL_Scancode where = SDL_SCANCODE_UNKNOWN,
                      bool repeat = false) {
    SDL_KeyboardEvent event{};
    event.keysym.sym = code;
    event.keysym.mod = modifiers;
    // SDL_SCANCODE_UNKNOWN means the caller names no place, so it is looked up from the code; for
    // keys other than letters and digits it stays unknown.
    event.keysym.scancode = where == SDL_SCANCODE_UNKNOWN ? scancode_of(code) : where;
    event.repeat = repeat ? 1 : 0;
    return event;
}

// One press and the keys the game should get from it; an empty gives means the press yields none.
struct KeyDown {
    const char* name;
    SDL_Keycode code;
    Uint16 modifiers;
    std::vector<KeyEvent> gives;
};

void PrintTo(const KeyDown& k, std::ostream* os) { *os << k.name; }

class KeyDowns : public ::testing::TestWithParam<KeyDown> {};

TEST_P(KeyDowns, GiveThePcsKeys) {
    WindowKeys keys;
    // Preset, so the check below shows that an ordinary key leaves no command behind.
    WindowCommand command = WindowCommand::None;
    EXPECT_EQ(keys.key_down(key(GetParam().code, GetParam().modifiers), command), GetParam().gives);
    EXPECT_EQ(command, WindowCommand::None);
}

using K = KeyEvent;
// Ctrl with a letter gives the letter's place in the alphabet, from a = 1 to z = 26. The right Alt
// is AltGr when a character key is pressed, with or without Ctrl beside it, and yields nothing,
// whereas the left Alt yields an extended key.
INSTANTIATE_TEST_SUITE_P(
    Keys, KeyDowns,
    ::testing::Values(KeyDown{"Enter", SDLK_RETURN, KMOD_NONE, {K::character(13)}},
                      KeyDown{"KeypadEnter", SDLK_KP_ENTER, KMOD_NUM, {K::character(13)}},
                      KeyDown{"Backspace", SDLK_BACKSPACE, KMOD_NONE, {K::character(8)}},
                      KeyDown{"Esc", SDLK_ESCAPE, KMOD_NONE, {K::character(27)}},
                      KeyDown{"Tab", SDLK_TAB, KMOD_NONE, {K::character(9)}},
                      KeyDown{"ShiftTab", SDLK_TAB, KMOD_LSHIFT, {K::extended(0x0F)}},
                      KeyDown{"Up", SDLK_UP, KMOD_NONE, {K::extended(scan::UP)}},
                      KeyDown{"Down", SDLK_DOWN, KMOD_NONE, {K::extended(scan::DOWN)}},
                      KeyDown{"Left", SDLK_LEFT, KMOD_NONE, {K::extended(scan::LEFT)}},
                      KeyDown{"Right", SDLK_RIGHT, KMOD_NONE, {K::extended(scan::RIGHT)}},
                      KeyDown{"Home", SDLK_HOME, KMOD_NONE, {K::extended(scan::HOME)}},
                      KeyDown{"End", SDLK_END, KMOD_NONE, {K::extended(scan::END)}},
                      KeyDown{"PageUp", SDLK_PAGEUP, KMOD_NONE, {K::extended(scan::PAGE_UP)}},
                      KeyDown{"PageDown", SDLK_PAGEDOWN, KMOD_NONE, {K::extended(scan::PAGE_DOWN)}},
                      KeyDown{"Insert", SDLK_INSERT, KMOD_NONE, {K::extended(scan::INSERT)}},
                      KeyDown{"Delete", SDLK_DELETE, KMOD_NONE, {K::extended(scan::DEL)}},
                      KeyDown{"F1", SDLK_F1, KMOD_NONE, {K::extended(scan::F1)}},
                      KeyDown{"F10", SDLK_F10, KMOD_NONE, {K::extended(0x44)}},
                      KeyDown{"F12", SDLK_F12, KMOD_NONE, {K::extended(scan::F12)}},
                      KeyDown{"CtrlA", SDLK_a, KMOD_LCTRL, {K::character(1)}},
                      KeyDown{"CtrlZ", SDLK_z, KMOD_RCTRL, {K::character(26)}},
                      KeyDown{"AltX", SDLK_x, KMOD_LALT, {K::extended(0x2D)}},
                      KeyDown{"Alt1", SDLK_1, KMOD_LALT, {K::extended(0x78)}},
                      // Characters come as text input, AltGr ones too.
                      KeyDown{"LetterA", SDLK_a, KMOD_NONE, {}}, KeyDown{"ShiftedA", SDLK_a, KMOD_LSHIFT, {}},
                      KeyDown{"AltGr2", SDLK_2, KMOD_RALT, {}},
                      KeyDown{"AltGrAsCtrlAlt", SDLK_2, KMOD_LCTRL | KMOD_RALT, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(WindowKeys, FullScreenKeysAreTheWindowsOwn) {
    WindowKeys keys;
    // Either Alt will do with Enter, and the keypad's Enter counts too. The empty result keeps the
    // press from the game.
    for (const SDL_KeyboardEvent& press : {key(SDLK_F11), key(SDLK_RETURN, KMOD_LALT), key(SDLK_KP_ENTER, KMOD_RALT)}) {
        // Reset for each press, or the first toggle would hide a later press that sets nothing.
        WindowCommand command = WindowCommand::None;
        EXPECT_TRUE(keys.key_down(press, command).empty());
        EXPECT_EQ(command, WindowCommand::ToggleFullScreen);
    }
    // Held down, the key does not toggle again and again.
    WindowCommand command = WindowCommand::None;
    // The scancode is spelled out just to reach the repeat argument.
    keys.key_down(key(SDLK_F11, KMOD_NONE, SDL_SCANCODE_UNKNOWN, true), command);
    EXPECT_EQ(command, WindowCommand::None);
}

struct Modifiers {
    const char* name;
    std::vector<SDL_KeyboardEvent> downs;  // in order, each followed by nothing else
    SDL_Keycode released;
    bool gives_key;
};

void PrintTo(const Modifiers& m, std::ostream* os) { *os << m.name; }

class LoneModifiers : public ::testing::TestWithParam<Modifiers> {};

// Shift, Ctrl or Alt pressed and let go with nothing else is a key that types
// nothing; with another key between, it was only a modifier.
TEST_P(LoneModifiers, AKeyOfTheirOwnOnlyWhenAlone) {
    // One object takes the presses and the release, since it must remember what came between.
    WindowKeys keys;
    WindowCommand command = WindowCommand::None;
    for (const auto& down : GetParam().downs) keys.key_down(down, command);
    const auto up = keys.key_up(key(GetParam().released));
    if (GetParam().gives_key) {
        EXPECT_EQ(up, std::vector<KeyEvent>{KeyEvent::no_character()});
    } else {
        EXPECT_TRUE(up.empty());
    }
}

// A repeat of the held key itself does not count as another key, but a second modifier does: after
// Ctrl, then Shift, letting go of Ctrl gives nothing.
INSTANTIATE_TEST_SUITE_P(
    Keys, LoneModifiers,
    ::testing::Values(Modifiers{"Shift", {key(SDLK_LSHIFT)}, SDLK_LSHIFT, true},
                      Modifiers{"RightCtrl", {key(SDLK_RCTRL)}, SDLK_RCTRL, true},
                      Modifiers{"Alt", {key(SDLK_LALT)}, SDLK_LALT, true},
                      Modifiers{"AltGr", {key(SDLK_RALT)}, SDLK_RALT, true},
                      Modifiers{"HeldWithRepeats",
                                {key(SDLK_LSHIFT), key(SDLK_LSHIFT, KMOD_LSHIFT, SDL_SCANCODE_UNKNOWN, true)},
                                SDLK_LSHIFT,
                                true},
                      Modifiers{"ShiftForACapital", {key(SDLK_LSHIFT), key(SDLK_a, KMOD_LSHIFT)}, SDLK_LSHIFT, false},
                      Modifiers{"CtrlThenShift", {key(SDLK_LCTRL), key(SDLK_LSHIFT, KMOD_LCTRL)}, SDLK_LCTRL, false},
                      Modifiers{"ALetterIsNoModifier", {key(SDLK_a)}, SDLK_a, false}),
    [](const auto& info) { return std::string(info.param.name); });

struct Text {
    const char* name;
    const char* utf8;
    Uint16 modifiers;
    std::vector<KeyEvent> gives;
};

void PrintTo(const Text& t, std::ostream* os) { *os << t.name; }

class TextInput : public ::testing::TestWithParam<Text> {};

TEST_P(TextInput, CharactersInCodePage437) {
    WindowKeys keys;
    // The modifiers are those held as the text arrives. One string may hold several characters,
    // and each that can be typed gives its own event, in order.
    EXPECT_EQ(keys.text(GetParam().utf8, GetParam().modifiers), GetParam().gives);
}

// A character missing from the code page is dropped alone: from €x the x still arrives. AltGr lets
// its symbol through, while Ctrl or the left Alt suppresses the text.
INSTANTIATE_TEST_SUITE_P(Keys, TextInput,
                         ::testing::Values(Text{"Letter", "a", KMOD_NONE, {K::character('a')}},
                                           Text{"Capital", "A", KMOD_LSHIFT, {K::character('A')}},
                                           Text{"FinnishLetters",
                                                "äöÄÖ",
                                                KMOD_NONE,
                                                {K::character(0x84), K::character(0x94), K::character(0x8E),
                                                 K::character(0x99)}},
                                           Text{"AltGrSymbol", "@", KMOD_RALT, {K::character('@')}},
                                           Text{"DeadKeyResult", "é", KMOD_NONE, {K::character(0x82)}},
                                           Text{"NotInTheCodePage", "€x", KMOD_NONE, {K::character('x')}},
                                           Text{"ControlCharactersAreKeysNotText", "\r\x1b\t", KMOD_NONE, {}},
                                           Text{"ACtrlCombinationTypesNothing", "a", KMOD_LCTRL, {}},
                                           Text{"AnAltCombinationTypesNothing", "x", KMOD_LALT, {}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
