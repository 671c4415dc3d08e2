// The hidden tunnel below the dungeon.
#pragma once

#include <array>
#include <string_view>

namespace kalvenkuru {

inline constexpr int MAZE_ROWS = 13;
inline constexpr int MAZE_START_ROW = 2;
inline constexpr int MAZE_START_COLUMN = 2;

// The maze as drawn on screen rows 1 to 13: ░ is wall, a blank is passage. The
// gap in the top row leads back to the dungeon, the gap in the bottom row on
// to the dragon.
extern const std::array<std::string_view, MAZE_ROWS> TUNNEL_MAZE;

}  // namespace kalvenkuru
