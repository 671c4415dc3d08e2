// The window's size as the desktop shows it. After a change to full screen
// SDL takes the window for the display's size at once; without a window
// manager (or with one that refuses) the window keeps its size, and a frame
// drawn for the display would be cut off at its right and bottom.
#pragma once

#include <SDL.h>

namespace kalvenkuru {

struct ShownSize {
    int width = 0, height = 0;
};

// The part of `surface` that the window shows: all of it, or on X11 no more
// than the window's own size on the X server.
ShownSize shown_size(SDL_Window* window, const SDL_Surface& surface);

}  // namespace kalvenkuru
