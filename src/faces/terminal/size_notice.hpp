// What a window smaller than the PC screen shows instead of the game.
#pragma once

#include <string>
#include <vector>

#include "platform/device.hpp"

namespace kalvenkuru {

// True when a window of this size can show the whole 80 x 25 screen.
inline bool window_fits(int columns, int rows) { return columns >= SCREEN_COLUMNS && rows >= SCREEN_ROWS; }

// The request to enlarge the window, word-wrapped to `columns` and cut to
// `rows` lines (UTF-8; each line at most `columns` characters).
std::vector<std::string> size_notice(int columns, int rows);

}  // namespace kalvenkuru
