// The window's own icon, for window managers and docks that do not take it
// from the desktop entry.
#pragma once

#include <SDL.h>

namespace kalvenkuru {

// Gives the window the game's icon; a window without one keeps the system's.
void show_window_icon(SDL_Window* window);

}  // namespace kalvenkuru
