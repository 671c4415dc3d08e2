// Where the picture goes in a window of any size: the PC monitor's 4:3 shape
// (or square pixels), as large as fits, centred between black borders.
#pragma once

#include "services/pixels/pixel_area.hpp"

namespace kalvenkuru {

enum class PixelShape {
    Monitor,  // stretched to 4:3, as the PC's monitor showed both modes
    Square,   // one image pixel is square, scaled by whole numbers while it fits
};

// The part of a `window_width` x `window_height` window that shows an image of
// `image_width` x `image_height` pixels.
Area picture_area(int window_width, int window_height, int image_width, int image_height, PixelShape shape);

// The window's first size on a desktop of `desktop_width` x `desktop_height`:
// the text screen's picture at the largest whole scale that leaves room.
Area first_window_size(int desktop_width, int desktop_height, PixelShape shape);

}  // namespace kalvenkuru
