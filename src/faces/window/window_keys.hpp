// The window's keyboard as the PC's: SDL's key and text events turned into the
// key events the game reads.
#pragma once

#include <SDL.h>

#include <optional>
#include <vector>

#include "pc/device.hpp"

namespace kalvenkuru {

// What a key-down means to the window rather than to the game.
enum class WindowCommand { None, ToggleFullScreen };

class WindowKeys {
public:
    // A key went down: the keys it gives the game (none for an ordinary
    // character, which comes as text input), or a command for the window.
    std::vector<KeyEvent> key_down(const SDL_KeyboardEvent& key, WindowCommand& command);
    // A key came up: Shift, Ctrl or Alt released with no other key pressed
    // since it went down is a key of its own that types nothing.
    std::vector<KeyEvent> key_up(const SDL_KeyboardEvent& key);
    // Text the system's input (layout, dead keys, compose) made; `modifiers`
    // are those held when it arrived.
    std::vector<KeyEvent> text(const char* utf8, Uint16 modifiers) const;

private:
    SDL_Keycode lone_modifier_ = SDLK_UNKNOWN;
};

// The PC scan code of a key, when the PC has that key (0 when not).
std::uint8_t pc_scan_code(SDL_Scancode scancode);

}  // namespace kalvenkuru
