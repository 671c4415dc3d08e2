/*
 * Joins the bounds of the displays that answer into one rectangle and cuts the window's width and
 * height to it separately.
 */
#include "faces/window/screen_cap.hpp"

#include <algorithm>

namespace kalvenkuru {

bool keep_within_screen(SDL_Window* window) {
    SDL_Rect screen{};
    bool known = false;
    for (int display = 0; display < SDL_GetNumVideoDisplays(); ++display) {
        SDL_Rect bounds{};
        if (SDL_GetDisplayBounds(display, &bounds) != 0) continue;
        if (known)
            SDL_UnionRect(&screen, &bounds, &screen);
        else
            screen = bounds;
        known = true;
    }
    // With no bounds known, the screen would count as 0 x 0 and the window as too large.
    if (!known) return false;
    int width = 0, height = 0;
    SDL_GetWindowSize(window, &width, &height);
    if (width <= screen.w && height <= screen.h) return false;
    SDL_SetWindowSize(window, std::min(width, screen.w), std::min(height, screen.h));
    return true;
}

}  // namespace kalvenkuru
