// Writes one of the text screen's fonts as C++ source: the 8 x 16 glyph of
// every code-page-437 code, from a Debian package's font file.
//
//   make_font unifont  /usr/share/unifont/unifont.hex                        font_unifont.cpp
//   make_font terminus /usr/share/fonts/X11/misc/ter-u16b_unicode.pcf.gz     font_terminus.cpp
//
// GNU Unifont's .hex file has one "CODE:BITS" line per Unicode character (32
// hex digits for a glyph 8 pixels wide). Terminus Font's bold 8 x 16 is a PCF
// bitmap font, read with FreeType (which also opens it gzipped).
#include <ft2build.h>
#include FT_FREETYPE_H

#include <array>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <string_view>

#include "pc/code_page.hpp"

namespace {

using Glyph = std::array<std::uint8_t, 16>;
using Glyphs = std::map<char32_t, Glyph>;

struct FontKind {
    std::string_view name;
    const char* table;
    const char* description;
    bool (*read)(const char* path, Glyphs& glyphs);
};

bool parse_hex_glyph(const std::string& bits, Glyph& glyph) {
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

bool read_hex(const char* path, Glyphs& glyphs) {
    std::ifstream in(path);
    if (!in) return false;
    std::string line;
    while (std::getline(in, line)) {
        const auto colon = line.find(':');
        if (colon == std::string::npos) continue;
        Glyph glyph{};
        if (!parse_hex_glyph(line.substr(colon + 1), glyph)) continue;  // wide glyphs
        glyphs[static_cast<char32_t>(std::stoul(line.substr(0, colon), nullptr, 16))] = glyph;
    }
    return true;
}

// One glyph of a bitmap font's 8 x 16 strike, placed on the cell by the
// font's ascent; false when it does not fit the cell.
bool bitmap_glyph(FT_Face face, int ascent, char32_t unicode, Glyph& glyph) {
    if (FT_Get_Char_Index(face, unicode) == 0) return false;
    if (FT_Load_Char(face, unicode, FT_LOAD_RENDER | FT_LOAD_MONOCHROME | FT_LOAD_TARGET_MONO)) return false;
    const FT_GlyphSlot slot = face->glyph;
    const FT_Bitmap& bitmap = slot->bitmap;
    if (bitmap.pixel_mode != FT_PIXEL_MODE_MONO) return false;
    const int top = ascent - slot->bitmap_top, left = slot->bitmap_left;
    glyph = {};
    for (int y = 0; y < static_cast<int>(bitmap.rows); ++y) {
        for (int x = 0; x < static_cast<int>(bitmap.width); ++x) {
            const std::uint8_t* row = bitmap.buffer + static_cast<std::ptrdiff_t>(y) * bitmap.pitch;
            if (!(row[x / 8] & (0x80 >> (x % 8)))) continue;
            const int line = top + y, column = left + x;
            if (line < 0 || line >= 16 || column < 0 || column >= 8) return false;
            glyph[line] |= static_cast<std::uint8_t>(0x80 >> column);
        }
    }
    return true;
}

bool read_bitmap_font(const char* path, Glyphs& glyphs) {
    FT_Library library = nullptr;
    if (FT_Init_FreeType(&library)) return false;
    FT_Face face = nullptr;
    bool read = false;
    if (FT_New_Face(library, path, 0, &face) == 0) {
        int strike = -1;
        for (int i = 0; i < face->num_fixed_sizes; ++i)
            if (face->available_sizes[i].width == 8 && face->available_sizes[i].height == 16) strike = i;
        if (strike >= 0 && FT_Select_Size(face, strike) == 0) {
            const int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
            for (int code = 0; code < 256; ++code) {
                const char32_t unicode = kalvenkuru::cp437_to_unicode(static_cast<std::uint8_t>(code));
                Glyph glyph{};
                if (bitmap_glyph(face, ascent, unicode, glyph)) glyphs[unicode] = glyph;
            }
            read = true;
        } else {
            std::fprintf(stderr, "make_font: %s has no 8 x 16 bitmaps\n", path);
        }
        FT_Done_Face(face);
    }
    FT_Done_FreeType(library);
    return read;
}

constexpr FontKind KINDS[] = {
    {"unifont", "UNIFONT_8X16",
     "// The text screen's thin font: the 8 x 16 glyphs of GNU Unifont for the\n"
     "// 256 codes of code page 437 (see FONT-LICENSE).",
     read_hex},
    {"terminus", "TERMINUS_BOLD_8X16",
     "// The text screen's font: the bold 8 x 16 glyphs of Terminus Font for the\n"
     "// 256 codes of code page 437 (see FONT-LICENSE).",
     read_bitmap_font},
};

}  // namespace

int main(int argc, char** argv) {
    const FontKind* kind = nullptr;
    for (const FontKind& known : KINDS)
        if (argc == 4 && known.name == argv[1]) kind = &known;
    if (kind == nullptr) {
        std::fputs(
            "usage: make_font unifont UNIFONT.hex OUTPUT.cpp\n"
            "       make_font terminus TERMINUS-8x16-BOLD.pcf.gz OUTPUT.cpp\n",
            stderr);
        return 2;
    }
    Glyphs glyphs;
    if (!kind->read(argv[2], glyphs)) {
        std::fprintf(stderr, "make_font: cannot read %s\n", argv[2]);
        return 1;
    }

    std::ostringstream out;
    out << kind->description
        << " Made by tools/make_font.cpp;\n"
           "// do not edit by hand.\n"
           "#include \"services/pixels/font_8x16.hpp\"\n\n"
           "namespace kalvenkuru {\n\n"
           "// clang-format off\n"
           "const Font "
        << kind->table << " = {{\n";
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

    std::ofstream file(argv[3]);
    file << out.str();
    if (!file.flush()) {
        std::fprintf(stderr, "make_font: cannot write %s\n", argv[3]);
        return 1;
    }
    return 0;
}
