// What the window face asks of the desktop: whether there is one for the
// window, asked before SDL looks (its probing would print messages of its
// own), which of SDL's video drivers draw on one, and how a title reaches it.
// On Windows: always, SDL's own windows driver, UTF-8 as it is
// (windows/desktop.cpp).
#pragma once

#include <string>
#include <string_view>

struct SDL_Window;

namespace kalvenkuru {

// Why no window can open here, or empty when one may.
std::string no_desktop_reason();

bool is_desktop_driver(std::string_view driver);

// The desktops named in the messages: "X11 or Wayland".
std::string_view desktop_names();

// The window's title, UTF-8 as the game's text is.
void set_window_title(SDL_Window* window, const std::string& title);

}  // namespace kalvenkuru
