#include "game/locations/finale/tunnel_maze.hpp"

#include <string>

#include "game/locations/finale/finale.hpp"

namespace kalvenkuru {

const std::array<std::string_view, MAZE_ROWS> TUNNEL_MAZE = {
    "░ ░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░",
    "░ ░   ░░░           ░░   ░░░░░░   ░░░░ ░░░░░      ░░░░░░ ░░   ░░      ░░░░░░░░░░",
    "░   ░ ░░░ ░░░░░ ░░░    ░ ░░     ░ ░    ░░ ░░ ░░░░ ░    ░    ░░░░ ░░░░ ░░     ░░░",
    "░░░░░ ░░░   ░░░ ░░░░░░░░ ░░ ░░ ░░ ░ ░░ ░░    ░  ░ ░ ░░ ░ ░░░░░    ░░░ ░░ ░░░ ░░░",
    "░     ░░░░░  ░░ ░░░      ░  ░░ ░░ ░ ░░ ░░ ░░ ░ ░░ ░ ░░ ░ ░   ░ ░░░░░░ ░░ ░░░ ░░░",
    "░ ░░░░░░░    ░░ ░░░░░░░░░░ ░░░ ░░░░ ░░    ░░    ░   ░░   ░ ░     ░░   ░░ ░░░ ░░░",
    "░ ░░   ░░ ░░░░░       ░░░  ░░░░░░ ░ ░░░░░░░░░░░ ░ ░░░░░░░░ ░░░░░ ░░ ░░░░ ░░░   ░",
    "░    ░ ░░ ░░░ ░░░░ ░░     ░░      ░   ░    ░░░░ ░░░   ░░░░ ░░░░░ ░░      ░░░░░ ░",
    "░░░░ ░ ░    ░      ░░░░░░ ░░ ░░░░░░ ░ ░░░░    ░ ░   ░ ░░    ░░░░ ░░░░░░░░░░░░░ ░",
    "░░   ░░░░░░ ░░ ░░░ ░   ░░ ░░        ░    ░░░░ ░   ░░░ ░░░░░ ░░░░      ░░░░░░░░░░",
    "░░ ░░░   ░░ ░░ ░░░░░ ░ ░░    ░░░ ░░░░░░░  ░░░ ░░░ ░░░ ░░░   ░░░░░░░░░     ░░░░░░",
    "░░     ░    ░░       ░ ░░░░ ░░░░    ░░░░░     ░░░ ░░░      ░░░░░░░░░░░░░░     ░░",
    "░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░░ ░░",
};

namespace {

constexpr std::uint8_t WALL = 176;  // ░

// The eight cells around the player, in the order they are lit.
constexpr int NEIGHBOURS[8][2] = {{0, -1}, {0, 1}, {-1, 0}, {1, 0}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}};

enum class Move { Left, Down, Right, Up, Escape };

// Only the four arrows and Esc count; every other key is taken and forgotten.
Move next_move(Console& console) {
    for (;;) {
        const std::string key = console.wait_any_key();
        if (key == std::string("\0K", 2)) return Move::Left;
        if (key == std::string("\0P", 2)) return Move::Down;
        if (key == std::string("\0M", 2)) return Move::Right;
        if (key == std::string("\0H", 2)) return Move::Up;
        if (key == "\x1b") return Move::Escape;
    }
}

}  // namespace

Location TunnelMaze(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    int row = MAZE_START_ROW;
    int column = MAZE_START_COLUMN;
    console.set_color(0);
    for (;;) {
        // The whole maze in black each turn, which also puts out the cells the
        // last turn lit; the terminal is sent only the cells that changed.
        for (int r = 1; r <= MAZE_ROWS; ++r) {
            console.locate(r, 1);
            console.print_line(TUNNEL_MAZE[r - 1]);
        }
        console.set_color(7);
        for (const auto& [dr, dc] : NEIGHBOURS) {
            console.locate(row + dr, column + dc);
            console.print_code(console.char_at(row + dr, column + dc));
            console.print_line();
        }
        console.locate(row, column);
        console.print_line("@");
        console.set_color(0);

        const Move move = next_move(console);
        const int previous_row = row;
        const int previous_column = column;
        if (move == Move::Left) column = column - 1;
        if (move == Move::Down) row = row + 1;
        if (move == Move::Right) column = column + 1;
        if (move == Move::Up) row = row - 1;
        if (move == Move::Escape) return Location::End;

        // The walls are felt on the screen itself: the maze was drawn whole this turn.
        if (console.char_at(row, column) == WALL) column = previous_column;
        if (console.char_at(row, column) == WALL) row = previous_row;

        if (row < 2) return Location::Dungeon;
        if (row > MAZE_ROWS) return Location::DragonEncounter;
    }
}

}  // namespace kalvenkuru
