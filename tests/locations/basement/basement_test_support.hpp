// Small helpers shared by the basement's tests.
#pragma once

#include <string>
#include <string_view>

#include "game/game_fixture.hpp"
#include "platform/code_page.hpp"

namespace kalvenkuru::testing {

inline std::string run_of(const char* glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyph;
    return s;
}

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

// A screen as one run of text, row after row with nothing between, so that a
// line the console wrapped at column 80 reads as it was printed.
inline std::string flat(const TextScreen& screen) {
    std::string codes;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const auto code = screen.at(row, column).character;
            codes += static_cast<char>(code == 0 ? ' ' : code);
        }
    }
    return cp437_to_utf8(codes);
}

// Every screen the game showed, for "did this ever appear".
inline std::string all_screens(const HeadlessDevice& device) {
    std::string text;
    for (const auto& screen : device.screens()) text += flat(screen) + "\f";
    return text;
}

inline std::string trimmed(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

// A long line as the screen shows it: broken every 80 characters, each row
// without its trailing blanks.
inline std::string wrapped(std::string_view utf8) {
    std::string text, row;
    int column = 0;
    auto end_row = [&] {
        while (!row.empty() && row.back() == ' ') row.pop_back();
        text += row;
        row.clear();
        column = 0;
    };
    for (std::size_t i = 0; i < utf8.size(); ++i) {
        const bool starts_character = (static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80;
        if (starts_character && column == SCREEN_COLUMNS) {
            end_row();
            text += "\n";
        }
        if (starts_character) ++column;
        row += utf8[i];
    }
    end_row();
    return text;
}

}  // namespace kalvenkuru::testing
