// The text screen's font: one 8 x 16 glyph per code-page-437 code, a byte per
// scan line with the leftmost pixel in the top bit.
#pragma once

#include <array>
#include <cstdint>

namespace kalvenkuru {

using Glyph = std::array<std::uint8_t, 16>;

extern const std::array<Glyph, 256> FONT_8X16;

}  // namespace kalvenkuru
