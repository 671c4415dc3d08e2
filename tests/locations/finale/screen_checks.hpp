// Small helpers for reading the finale's screens in tests.
#pragma once

#include <string>
#include <vector>

namespace kalvenkuru::testing {

inline bool has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

inline int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

inline bool starts_with(const std::string& text, const std::string& start) { return text.rfind(start, 0) == 0; }

// A run of n copies of a glyph, such as a heading's underline.
inline std::string run_of(const char* glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyph;
    return s;
}

inline std::size_t utf8_length(const std::string& text) {
    std::size_t n = 0;
    for (unsigned char c : text) n += (c & 0xC0) != 0x80;
    return n;
}

// Lines as the console shows them: each broken every 80 characters, and each
// row without its trailing blanks, as screen_text gives them.
inline std::string wrapped(const std::vector<std::string>& lines) {
    std::string out;
    auto end_row = [&out] {
        while (!out.empty() && out.back() == ' ') out.pop_back();
        out += '\n';
    };
    for (const std::string& line : lines) {
        std::size_t column = 0;
        for (char byte : line) {
            if ((static_cast<unsigned char>(byte) & 0xC0) != 0x80) {
                if (column == 80) {
                    end_row();
                    column = 0;
                }
                ++column;
            }
            out += byte;
        }
        end_row();
    }
    return out;
}

}  // namespace kalvenkuru::testing
