// The text the game places with the cursor (the maze, the keypad): a grid of
// the screen's cells, and what a listener is to be told of it.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <vector>

#include "faces/told_words.hpp"
#include "pc/device.hpp"

namespace kalvenkuru {

struct PlacedCell {
    char32_t character = U' ';
    bool seen = false;  // written in a colour that shows
    int colour = 7;
};
using PlacedGrid = std::array<std::array<PlacedCell, SCREEN_COLUMNS>, SCREEN_ROWS>;

// The maze as the player sees it: "@" and the eight cells around it lit,
// nothing else seen. Rows and columns count from 1.
struct MazeWindow {
    int row = 0;
    int column = 0;
    OpenWays ways;
};
std::optional<MazeWindow> maze_window(const PlacedGrid& grid);

// A keypad drawn in box characters: the keys of each row that has any, as
// "7 8 9". Nothing when the grid holds no frame with digits in it.
std::optional<std::vector<std::string>> keypad_rows(const PlacedGrid& grid);

// What is seen, as the eye sees it: the smallest box around it, row by row,
// blanks kept so that the rows stay lined up. Empty when nothing is seen.
std::string seen_block(const PlacedGrid& grid);

}  // namespace kalvenkuru
