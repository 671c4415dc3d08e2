// The game's desktop icon, drawn at any size: the hospital at night under a
// full moon, one window lit, on a rounded square. The install's icons and the
// window's own icon are drawn from it.
#pragma once

#include <cstdint>
#include <vector>

namespace kalvenkuru {

// The icon as size x size pixels of red, green, blue and alpha bytes, row
// by row from the top, with smooth edges from 4 x 4 samples a pixel.
std::vector<std::uint8_t> icon_pixels(int size);

}  // namespace kalvenkuru
