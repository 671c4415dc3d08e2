#include "faces/window/desktop.hpp"

#include <SDL.h>

#include <cstdlib>

#include "services/posix/utf8_locale.hpp"

namespace kalvenkuru {

std::string no_desktop_reason() {
    if (std::getenv("DISPLAY") || std::getenv("WAYLAND_DISPLAY")) return {};
    return "no display to open the window on (neither DISPLAY nor WAYLAND_DISPLAY is set)";
}

// SDL would also take over a bare console's frame buffer; the window face
// belongs on a desktop unless told otherwise.
bool is_desktop_driver(std::string_view driver) { return driver == "x11" || driver == "wayland"; }

std::string_view desktop_names() { return "X11 or Wayland"; }

// SDL hands a title to an X desktop through the C library's locale, whose
// characters must be UTF-8 for the Finnish letters to arrive; the game's own
// locale stays as it was.
void set_window_title(SDL_Window* window, const std::string& title) {
    const std::string previous = std::setlocale(LC_CTYPE, nullptr);
    use_utf8_locale(LC_CTYPE);
    SDL_SetWindowTitle(window, title.c_str());
    std::setlocale(LC_CTYPE, previous.c_str());
}

}  // namespace kalvenkuru
