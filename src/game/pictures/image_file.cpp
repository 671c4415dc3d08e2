/*
 * Reads and writes a screen frame as a short header of 16-bit words followed by raw bytes. Loading
 * returns an error text on failure and nothing on success, and changes the frame only once all the
 * data has been read.
 */
#include "game/pictures/image_file.hpp"

#include <algorithm>
#include <array>
#include <vector>

#include "game/pictures/picture_errors.hpp"

namespace kalvenkuru {
namespace {

std::uint16_t word_at(const std::array<std::uint8_t, IMAGE_HEADER_BYTES>& header, std::size_t at) {
    // Low byte first: 0x34 followed by 0x12 gives 0x1234.
    return static_cast<std::uint16_t>(header[at] | header[at + 1] << 8);
}

void put_word(std::ostream& out, std::uint16_t value) {
    out.put(static_cast<char>(value & 0xFF));
    out.put(static_cast<char>(value >> 8));
}

}  // namespace

std::optional<std::string_view> load_image(std::istream& in, std::span<std::uint8_t, FRAME_BYTES> frame) {
    std::array<std::uint8_t, IMAGE_HEADER_BYTES> header{};
    if (!in.read(reinterpret_cast<char*>(header.data()), header.size())) return BAD_FILE_MODE;
    const std::uint16_t segment = word_at(header, 1);
    const std::size_t offset = word_at(header, 3);
    const std::size_t length = word_at(header, 5);
    // The sum is taken in size_t, so two large words can't wrap round and pass the limit.
    if (segment != FRAME_SEGMENT || offset + length > FRAME_BYTES) return BAD_FILE_MODE;

    // Read into a buffer first, so a file that is cut short leaves the frame as it was.
    std::vector<std::uint8_t> data(length);
    if (!in.read(reinterpret_cast<char*>(data.data()), static_cast<std::streamsize>(length))) return BAD_FILE_MODE;
    std::copy(data.begin(), data.end(), frame.begin() + static_cast<std::ptrdiff_t>(offset));
    return std::nullopt;
}

void write_image(std::ostream& out, std::span<const std::uint8_t, FRAME_BYTES> frame) {
    out.put(static_cast<char>(IMAGE_MARK));
    put_word(out, FRAME_SEGMENT);
    put_word(out, 0);
    put_word(out, static_cast<std::uint16_t>(FRAME_BYTES));
    out.write(reinterpret_cast<const char*>(frame.data()), static_cast<std::streamsize>(frame.size()));
}

}  // namespace kalvenkuru
