// Finding what a room printed, line by line, also where the console wrapped a
// long line over several rows.
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "platform/code_page.hpp"
#include "platform/device.hpp"

namespace kalvenkuru::testing {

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

}  // namespace kalvenkuru::testing
