#include "faces/window/desktop.hpp"

#include <SDL.h>

namespace kalvenkuru {

std::string no_desktop_reason() { return {}; }

bool is_desktop_driver(std::string_view driver) { return driver == "windows"; }

std::string_view desktop_names() { return "Windows"; }

// SDL gives Windows the title in UTF-16 itself.
void set_window_title(SDL_Window* window, const std::string& title) { SDL_SetWindowTitle(window, title.c_str()); }

}  // namespace kalvenkuru
