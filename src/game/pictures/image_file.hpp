// The image file (".kuv"): a memory image of the frame buffer with a 7-byte
// header: a mark byte (0xFD, not checked), then segment, offset and length of
// the data, each 16 bits little-endian, then the data.
#pragma once

#include <cstdint>
#include <istream>
#include <optional>
#include <ostream>
#include <span>
#include <string_view>

#include "pc/device.hpp"

namespace kalvenkuru {

inline constexpr std::size_t IMAGE_HEADER_BYTES = 7;
inline constexpr std::uint8_t IMAGE_MARK = 0xFD;
inline constexpr std::uint16_t FRAME_SEGMENT = 0xA000;

// Loads the data into the frame buffer at the header's offset. A file whose
// data does not lie wholly inside the frame buffer is not a picture: the frame
// is then left as it was and the error message returned.
[[nodiscard]] std::optional<std::string_view> load_image(std::istream& in, std::span<std::uint8_t, FRAME_BYTES> frame);

// Writes the whole frame buffer as an image file.
void write_image(std::ostream& out, std::span<const std::uint8_t, FRAME_BYTES> frame);

}  // namespace kalvenkuru
