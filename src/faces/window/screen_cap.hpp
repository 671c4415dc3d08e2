// The window no larger than the screen: its drawing surface is as large as
// the window, four bytes a pixel, so a window stretched far past the screen
// (10000 × 10000 is 400 MB) would cost memory that shows nothing.
#pragma once

#include <SDL.h>

namespace kalvenkuru {

// Makes `window` no wider and no taller than the screen, all its displays
// together; true when it had to be made smaller (its new size then comes as
// a size change of its own).
bool keep_within_screen(SDL_Window* window);

}  // namespace kalvenkuru
