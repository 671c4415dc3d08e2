#include "game/pictures/palette_file.hpp"

#include "game/pictures/picture_errors.hpp"

namespace kalvenkuru {
namespace {

constexpr int END_OF_FILE_MARK = 0x1A;  // Ctrl-Z, where DOS editors end a text file

bool is_separator(int c) { return c == ' ' || c == '\t' || c == '\r' || c == '\n' || c == ','; }

bool at_end(int c) { return c == std::char_traits<char>::eof() || c == END_OF_FILE_MARK; }

}  // namespace

std::optional<std::string_view> read_palette(std::istream& in, Palette& palette) {
    std::streambuf& text = *in.rdbuf();
    for (std::size_t index = 0; index < palette.size(); ++index) {
        int c = text.sgetc();
        while (!at_end(c) && is_separator(c)) c = text.snextc();
        if (at_end(c)) return INPUT_PAST_END;

        bool negative = false;
        if (c == '+' || c == '-') {
            negative = c == '-';
            c = text.snextc();
        }
        // Only the low byte counts, so the digits are summed modulo 256 and a
        // number of any length is taken without overflow.
        unsigned low_byte = 0;
        int digits = 0;
        while (c >= '0' && c <= '9') {
            low_byte = (low_byte * 10 + static_cast<unsigned>(c - '0')) & 0xFF;
            ++digits;
            c = text.snextc();
        }
        if (digits == 0 || !(at_end(c) || is_separator(c))) return TYPE_MISMATCH;
        if (negative) low_byte = (256 - low_byte) & 0xFF;
        palette[index] = static_cast<std::uint8_t>(low_byte);
    }
    return std::nullopt;
}

void write_palette(std::ostream& out, const Palette& palette) {
    for (std::size_t colour = 0; colour < palette.size() / 3; ++colour) {
        out << int{palette[colour * 3]} << ',' << int{palette[colour * 3 + 1]} << ',' << int{palette[colour * 3 + 2]}
            << "\r\n";
    }
}

}  // namespace kalvenkuru
