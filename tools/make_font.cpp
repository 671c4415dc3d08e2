// Writes the text screen's font as C++ source: the 8 x 16 glyph of every
// code-page-437 code, taken from GNU Unifont's .hex file (one "CODE:BITS" line
// per Unicode character, 32 hex digits for a glyph 8 pixels wide).
//
//   make_font unifont.hex font_8x16.cpp
#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "platform/code_page.hpp"

namespace {

using Glyph = std::array<std::uint8_t, 16>;

bool parse_glyph(const std::string& bits, Glyph& glyph) {
    if (bits.size() != 32) return false;
    for (std::size_t row = 0; row < 16; ++row) {
        std::size_t used = 0;
        try {
            glyph[row] = static_cast<std::uint8_t>(std::stoul(bits.substr(row * 2, 2), &used, 16));
        } catch (const std::exception&) {
            return false;
        }
        if (used != 2) return false;
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    if (argc != 3) {
        std::fputs("usage: make_font UNIFONT.hex OUTPUT.cpp\n", stderr);
        return 2;
    }
    std::ifstream in(argv[1]);
    if (!in) {
        std::fprintf(stderr, "make_font: cannot read %s\n", argv[1]);
        return 1;
    }
    std::map<char32_t, Glyph> glyphs;
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        Glyph glyph{};
        if (!parse_glyph(line.substr(colon + 1), glyph)) continue;  // wide glyphs
        glyphs[static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = glyph;
    }

    std::ostringstream out;
    out << "// The text screen's font: the 8 x 16 glyphs of GNU Unifont for the 256\n"
           "// codes of code page 437 (see FONT-LICENSE). Made by tools/make_font.cpp;\n"
           "// do not edit by hand.\n"
           "#include \"platform/pixels/font_8x16.hpp\"\n\n"
           "namespace kalvenkuru {\n\n"
           "// clang-format off\n"
           "const std::array<Glyph, 256> FONT_8X16 = {{\n";
    for (int code = 0; code < 256; ++code) {
        const char32_t unicode = kalvenkuru::cp437_to_unicode(static_cast<std::uint8_t>(code));
        const auto found = glyphs.find(unicode);
        if (found == glyphs.end()) {
            std::fprintf(stderr, "make_font: no 8 x 16 glyph for code %d (U+%04X)\n", code, unsigned(unicode));
            return 1;
        }
        char head[64];
        std::snprintf(head, sizeof head, "    {{ // %3d U+%04X\n       ", code, unsigned(unicode));
        out << head;
        for (std::uint8_t row : found->second) {
            char byte[8];
            std::snprintf(byte, sizeof byte, " 0x%02X,", row);
            out << byte;
        }
        out << "\n    }},\n";
    }
    out << "}};\n"
           "// clang-format on\n\n"
           "}  // namespace kalvenkuru\n";

    std::ofstream file(argv[2]);
    file << out.str();
    if (!file.flush()) {
        std::fprintf(stderr, "make_font: cannot write %s\n", argv[2]);
        return 1;
    }
    return 0;
}
