// What the game's tests share: a game on the headless device with files in
// memory and a random generator the test chooses, and helpers for reading
// what the screens show.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

#include "game/console/console.hpp"
#include "game/engine/game.hpp"
#include "game/play/location_table.hpp"
#include "game/play/play.hpp"
#include "pc/code_page.hpp"
#include "pc/device.hpp"
#include "support/headless_device.hpp"
#include "support/memory_files.hpp"
#include "support/source_files.hpp"

namespace kalvenkuru::testing {

class GameTest : public ::testing::Test {
protected:
    HeadlessDevice device;
    MemoryFiles files;
    Console console{device};
    double r = 0;
    Game game{console, files, {}, [this] { return r; }, find_location};

    // Runs locations from `first` until the script of keys runs out (or the game
    // ends) and returns the location that was running when it stopped.
    Location play(Location first) {
        Location current = first;
        try {
            while (current != Location::End) current = game.find_location(current)(game);
            console.present();
        } catch (const ProgramEnd&) {
        }
        return current;
    }

    // The pictures the game ships with, where the game looks for them.
    void add_shipped_pictures() { copy_shipped_pictures(files); }

    std::string screen() const { return screen_text(device.last_screen()); }
    std::string row(int n) const { return screen_row(device.last_screen(), n); }
    const Cell& cell(int row, int column) const { return device.last_screen().at(row, column); }
};

// ---- Lines on a screen ----

// The number of rows a line of this text takes from column 1.
inline int rows_of(std::string_view utf8) {
    const int length = static_cast<int>(utf8_to_cp437(utf8).size());
    return length == 0 ? 1 : (length + SCREEN_COLUMNS - 1) / SCREEN_COLUMNS;
}

// The first row from `from_row` on where the text starts at column 1 and is
// the whole line (the rest of its last row is blank); 0 when it is not shown.
inline int line_row(const TextScreen& screen, std::string_view utf8, int from_row = 1) {
    const std::string codes = utf8_to_cp437(utf8);
    for (int start = from_row; start <= SCREEN_ROWS; ++start) {
        bool matches = true;
        std::size_t i = 0;
        int row = start, column = 1;
        for (; i < codes.size() && matches; ++i) {
            if (row > SCREEN_ROWS || screen.at(row, column).character != static_cast<std::uint8_t>(codes[i]))
                matches = false;
            if (++column > SCREEN_COLUMNS) column = 1, ++row;
        }
        if (!matches) continue;
        if (column != 1 || codes.empty()) {
            for (int c = column; c <= SCREEN_COLUMNS && matches; ++c) {
                const std::uint8_t ch = screen.at(row, c).character;
                matches = ch == ' ' || ch == 0;
            }
        }
        if (matches) return start;
    }
    return 0;
}

inline bool row_is_empty(const TextScreen& screen, int row) {
    if (row > SCREEN_ROWS) return true;
    for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
        const std::uint8_t ch = screen.at(row, c).character;
        if (ch != ' ' && ch != 0) return false;
    }
    return true;
}

// What followed the line `asked` (a prompt with the typed answer): exactly the
// line `expected` and then an empty row, or, for an empty `expected`, nothing.
inline ::testing::AssertionResult answered_with(const TextScreen& screen, std::string_view asked,
                                                std::string_view expected) {
    const int prompt = line_row(screen, asked);
    if (prompt == 0) return ::testing::AssertionFailure() << "no line \"" << asked << "\" on the screen";
    if (expected.empty()) {
        if (row_is_empty(screen, prompt + 1)) return ::testing::AssertionSuccess();
        return ::testing::AssertionFailure() << "something was printed after \"" << asked << "\"";
    }
    if (line_row(screen, expected, prompt + 1) != prompt + 1)
        return ::testing::AssertionFailure() << "\"" << expected << "\" does not follow \"" << asked << "\"";
    if (!row_is_empty(screen, prompt + 1 + rows_of(expected)))
        return ::testing::AssertionFailure() << "more was printed after \"" << expected << "\"";
    return ::testing::AssertionSuccess();
}

// ---- Text of screens ----

inline bool contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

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
inline std::string wrapped_line(std::string_view utf8) {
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
