// What a window smaller than the PC screen shows instead of the game.
#pragma once

#include <string>
#include <vector>

#include "faces/terminal/viewport.hpp"

namespace kalvenkuru {

// The request to enlarge the window, word-wrapped to `columns` and cut to
// `rows` lines (UTF-8; each line at most `columns` characters).
std::vector<std::string> size_notice(int columns, int rows);

}  // namespace kalvenkuru
