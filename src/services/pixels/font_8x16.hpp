// The text screen's fonts: one 8 x 16 glyph per code-page-437 code, a byte per
// scan line with the leftmost pixel in the top bit.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>

namespace kalvenkuru {

using Glyph = std::array<std::uint8_t, 16>;
using Font = std::array<Glyph, 256>;

// Terminus Font's bold glyphs, with the two-pixel strokes of the PC's own
// text screen: the game's font.
extern const Font TERMINUS_BOLD_8X16;

// GNU Unifont's glyphs, with strokes one pixel wide.
extern const Font UNIFONT_8X16;

// The font a player names: "bold" or "unifont"; null for any other name. The
// bold one goes by what it is, not by its source font's name, which that
// font's licence keeps for the font itself.
const Font* font_named(std::string_view name);

}  // namespace kalvenkuru
