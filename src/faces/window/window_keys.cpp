#include "faces/window/window_keys.hpp"

#include <string_view>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

bool is_modifier(SDL_Keycode key) {
    switch (key) {
        case SDLK_LSHIFT:
        case SDLK_RSHIFT:
        case SDLK_LCTRL:
        case SDLK_RCTRL:
        case SDLK_LALT:
        case SDLK_RALT:
        case SDLK_MODE:  // AltGr on some layouts
            return true;
        default:
            return false;
    }
}

// Ctrl or the left Alt held without AltGr: the key is a combination, not text.
// AltGr arrives as right Alt (with Ctrl on some systems) and types @, { and the like.
bool combination_held(Uint16 modifiers) {
    if (modifiers & (KMOD_RALT | KMOD_MODE)) return false;
    return (modifiers & (KMOD_CTRL | KMOD_LALT)) != 0;
}

// Keys that have a character code of their own on the PC.
std::optional<std::uint8_t> control_character(SDL_Keycode key) {
    switch (key) {
        case SDLK_RETURN:
        case SDLK_KP_ENTER:
            return 13;
        case SDLK_BACKSPACE:
            return 8;
        case SDLK_ESCAPE:
            return 27;
        case SDLK_TAB:
            return 9;
        default:
            return std::nullopt;
    }
}

// The extended keys: the PC gives them as a scan code with no character.
std::uint8_t extended_scan(SDL_Keycode key) {
    switch (key) {
        case SDLK_UP:
            return scan::UP;
        case SDLK_DOWN:
            return scan::DOWN;
        case SDLK_LEFT:
            return scan::LEFT;
        case SDLK_RIGHT:
            return scan::RIGHT;
        case SDLK_HOME:
            return scan::HOME;
        case SDLK_END:
            return scan::END;
        case SDLK_PAGEUP:
            return scan::PAGE_UP;
        case SDLK_PAGEDOWN:
            return scan::PAGE_DOWN;
        case SDLK_INSERT:
            return scan::INSERT;
        case SDLK_DELETE:
            return scan::DEL;
        case SDLK_F12:
            return scan::F12;
        default:
            if (key >= SDLK_F1 && key <= SDLK_F10) return static_cast<std::uint8_t>(scan::F1 + (key - SDLK_F1));
            return 0;
    }
}

}  // namespace

std::uint8_t pc_scan_code(SDL_Scancode scancode) {
    // The letter and digit keys by where they sit on the keyboard, as the
    // PC numbers them (the Alt combinations are given by these).
    static constexpr std::uint8_t LETTERS[26] = {0x1E, 0x30, 0x2E, 0x20, 0x12, 0x21, 0x22, 0x23, 0x17,
                                                 0x24, 0x25, 0x26, 0x32, 0x31, 0x18, 0x19, 0x10, 0x13,
                                                 0x1F, 0x14, 0x16, 0x2F, 0x11, 0x2D, 0x15, 0x2C};
    if (scancode >= SDL_SCANCODE_A && scancode <= SDL_SCANCODE_Z) return LETTERS[scancode - SDL_SCANCODE_A];
    // Alt with 1..9 and 0 is 0x78..0x81 on the PC.
    if (scancode >= SDL_SCANCODE_1 && scancode <= SDL_SCANCODE_0)
        return static_cast<std::uint8_t>(0x78 + (scancode - SDL_SCANCODE_1));
    return 0;
}

std::vector<KeyEvent> WindowKeys::key_down(const SDL_KeyboardEvent& key, WindowCommand& command) {
    command = WindowCommand::None;
    const SDL_Keycode code = key.keysym.sym;
    const Uint16 modifiers = key.keysym.mod;
    if (is_modifier(code)) {
        if (!key.repeat) lone_modifier_ = code;
        return {};
    }
    lone_modifier_ = SDLK_UNKNOWN;

    const bool alt = (modifiers & KMOD_ALT) != 0;
    if (code == SDLK_F11 || ((code == SDLK_RETURN || code == SDLK_KP_ENTER) && alt)) {
        if (!key.repeat) command = WindowCommand::ToggleFullScreen;
        return {};
    }
    if (auto character = control_character(code)) {
        if (code == SDLK_TAB && (modifiers & KMOD_SHIFT)) return {KeyEvent::extended(0x0F)};  // Shift+Tab
        return {KeyEvent::character(*character)};
    }
    if (const std::uint8_t scan_code = extended_scan(code)) return {KeyEvent::extended(scan_code)};

    if (combination_held(modifiers)) {
        const SDL_Scancode where = key.keysym.scancode;
        if (modifiers & KMOD_CTRL) {
            // Ctrl+letter is the control code of its letter (Ctrl+A is 1), by
            // the letter the layout puts on the key.
            if (code >= SDLK_a && code <= SDLK_z)
                return {KeyEvent::character(static_cast<std::uint8_t>(code - SDLK_a + 1))};
            return {};
        }
        if (const std::uint8_t scan_code = pc_scan_code(where)) return {KeyEvent::extended(scan_code)};
    }
    return {};  // its character, if any, comes as text input
}

std::vector<KeyEvent> WindowKeys::key_up(const SDL_KeyboardEvent& key) {
    const bool alone = key.keysym.sym == lone_modifier_ && lone_modifier_ != SDLK_UNKNOWN;
    lone_modifier_ = SDLK_UNKNOWN;
    if (alone) return {KeyEvent::no_character()};
    return {};
}

std::vector<KeyEvent> WindowKeys::text(const char* utf8, Uint16 modifiers) const {
    // The key-down already gave a combination its key.
    if (combination_held(modifiers)) return {};
    std::vector<KeyEvent> keys;
    const std::string_view text(utf8);
    for (std::size_t at = 0; at < text.size();) {
        const char32_t character = next_utf8(text, at);
        // Text input never stands for a control key: those come as key-downs.
        if (character < 0x20 || character == 0x7F) continue;
        if (auto code = unicode_to_cp437(character)) keys.push_back(KeyEvent::character(*code));
    }
    return keys;
}

}  // namespace kalvenkuru
