// Image pixels scaled into the window's surface, kept crisp by the shared
// scaler (whole factors repeat pixels, the rest is blended at the edges).
#pragma once

#include <SDL.h>

#include <span>
#include <vector>

#include "faces/window/window_layout.hpp"
#include "services/pixels/pixel_scaler.hpp"

namespace kalvenkuru {

// An image of one size drawn into one area of the window, the scaler kept for
// as long as both stay.
class ScaledBlit {
public:
    ScaledBlit(int image_width, int image_height, const Area& area);

    const Area& area() const { return area_; }
    bool scales(int image_width, int image_height, const Area& area) const {
        return image_width == image_width_ && image_height == image_height_ && area == area_;
    }

    // Fills the whole surface: black borders and `image` scaled into the area.
    void draw(SDL_Surface& surface, const Image& image) const;

    // Draws again only the window pixels that show the image's rectangles
    // `parts` (in image pixels), exactly as draw draws them: each rectangle
    // widened by the window pixels its edges blend into. Returns those parts
    // of the window (none for a part too small to show).
    std::vector<SDL_Rect> draw_parts(SDL_Surface& surface, const Image& image, std::span<const Area> parts) const;

private:
    int image_width_, image_height_;
    Area area_;
    PixelScaler scaler_;
};

// Fills the whole surface: black borders and `image` scaled into `area`.
void draw_scaled(SDL_Surface& surface, const Image& image, const Area& area);

}  // namespace kalvenkuru
