// What a window smaller than the PC screen shows instead of the game.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "faces/terminal/viewport.hpp"

namespace kalvenkuru {

// Whole words of UTF-8 text in lines of at most `columns` characters (a word
// longer than a line is cut), at most `rows` of them.
std::vector<std::string> wrap_words(std::string_view text, int columns, int rows);

// The request to enlarge the window, word-wrapped to `columns` and cut to
// `rows` lines (UTF-8; each line at most `columns` characters).
std::vector<std::string> size_notice(int columns, int rows);

}  // namespace kalvenkuru
