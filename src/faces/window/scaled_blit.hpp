// Image pixels scaled into the window's surface, kept crisp by the shared
// scaler (whole factors repeat pixels, the rest is blended at the edges).
#pragma once

#include <SDL.h>

#include "faces/window/window_layout.hpp"
#include "services/pixels/pixel_scaler.hpp"

namespace kalvenkuru {

// Fills the whole surface: black borders and `image` scaled into `area`.
void draw_scaled(SDL_Surface& surface, const Image& image, const Area& area);

// Draws again only the window pixels that show the image's rectangle
// (`part`, in image pixels), exactly as draw_scaled draws them; returns that
// part of the window.
SDL_Rect draw_scaled_part(SDL_Surface& surface, const Image& image, const Area& area, const Area& part);

}  // namespace kalvenkuru
