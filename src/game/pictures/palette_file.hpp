// The palette file (".pal"): 768 whole numbers as text, red, green and blue of
// colour 0 up to colour 255, separated by blanks, commas or line ends in any mix.
#pragma once

#include <array>
#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <string_view>

#include "pc/device.hpp"

namespace kalvenkuru {

// The palette table as read: the low byte of each value. The colour registers
// keep only its low six bits.
using Palette = std::array<std::uint8_t, DAC_VALUES>;

// Reads the 768 values; anything after the last one is not looked at. Returns
// the error message when the text does not hold a whole palette.
[[nodiscard]] std::optional<std::string_view> read_palette(std::istream& in, Palette& palette);

// Writes one colour per line, "red,green,blue", with DOS line ends.
void write_palette(std::ostream& out, const Palette& palette);

}  // namespace kalvenkuru
