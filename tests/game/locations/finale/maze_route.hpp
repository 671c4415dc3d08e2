// The tunnel maze as a test walks it: its stored rows read as walls and
// passages, and the shortest way through it found by a breadth-first search.
#pragma once

#include <deque>
#include <map>
#include <string>
#include <vector>

#include "game/locations/finale/tunnel_maze.hpp"
#include "pc/device.hpp"

namespace kalvenkuru::testing {

struct Position {
    int row;
    int column;
    friend bool operator==(const Position&, const Position&) = default;
    friend auto operator<=>(const Position&, const Position&) = default;
};

inline constexpr std::uint8_t MAZE_WALL = 176;  // ░
inline constexpr Position MAZE_START{MAZE_START_ROW, MAZE_START_COLUMN};

// A cell of the stored rows; every cell below the maze is passage.
inline bool is_wall(Position p) {
    static const std::vector<std::string> rows = [] {
        std::vector<std::string> codes;
        for (auto row : TUNNEL_MAZE) {
            std::string line;
            // a blank is one byte, ░ the three bytes E2 96 91
            for (std::size_t i = 0; i < row.size(); i += row[i] == ' ' ? 1 : 3)
                line += row[i] == ' ' ? ' ' : static_cast<char>(MAZE_WALL);
            codes.push_back(line);
        }
        return codes;
    }();
    if (p.row > MAZE_ROWS) return false;
    return static_cast<std::uint8_t>(rows[p.row - 1][p.column - 1]) == MAZE_WALL;
}

// Directions are written U, D, L and R.
inline KeyEvent arrow(char direction) {
    switch (direction) {
        case 'U':
            return KeyEvent::extended(scan::UP);
        case 'D':
            return KeyEvent::extended(scan::DOWN);
        case 'L':
            return KeyEvent::extended(scan::LEFT);
        default:
            return KeyEvent::extended(scan::RIGHT);
    }
}

inline Position step(Position p, char direction) {
    if (direction == 'U') return {p.row - 1, p.column};
    if (direction == 'D') return {p.row + 1, p.column};
    if (direction == 'L') return {p.row, p.column - 1};
    return {p.row, p.column + 1};
}

// The shortest way from the start to the first cell below the maze, as
// directions; `reached` tells how many passage cells of the maze the search
// reached (the upper gap, which leaves the maze, is not walked into).
inline std::string shortest_way_out(int* reached = nullptr) {
    std::map<Position, std::pair<Position, char>> came_from;
    std::deque<Position> queue{MAZE_START};
    came_from[MAZE_START] = {MAZE_START, 0};
    Position out{0, 0};
    while (!queue.empty()) {
        const Position here = queue.front();
        queue.pop_front();
        for (char direction : {'L', 'D', 'R', 'U'}) {
            const Position next = step(here, direction);
            if (next.row < 2 || is_wall(next) || came_from.contains(next)) continue;
            came_from[next] = {here, direction};
            if (next.row > MAZE_ROWS) {
                if (out.row == 0) out = next;
                continue;
            }
            queue.push_back(next);
        }
    }
    if (reached) {
        *reached = 0;
        for (const auto& [p, from] : came_from) *reached += p.row <= MAZE_ROWS;
    }
    std::string way;
    for (Position p = out; !(p == MAZE_START); p = came_from[p].first) way.insert(way.begin(), came_from[p].second);
    return way;
}

}  // namespace kalvenkuru::testing
