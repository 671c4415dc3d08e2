#include "game/locations/finale/tunnel_maze.hpp"

#include <set>
#include <sstream>

#include "game/locations/finale/finale.hpp"
#include "game/locations/finale/maze_route.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

constexpr std::uint8_t WALL = MAZE_WALL;
constexpr Position START = MAZE_START;

class TunnelMazeTest : public GameTest {
protected:
    // The maze's answer, or TunnelMaze itself when the keys ran out in it.
    Location walk() {
        try {
            return TunnelMaze(game);
        } catch (const ProgramEnd&) {
            return Location::TunnelMaze;
        }
    }
    void press(const std::string& directions) {
        for (char d : directions) device.press(arrow(d));
    }
};

std::optional<Position> player_on(const TextScreen& screen) {
    for (int r = 1; r <= SCREEN_ROWS; ++r)
        for (int c = 1; c <= SCREEN_COLUMNS; ++c)
            if (screen.at(r, c).character == '@') return Position{r, c};
    return std::nullopt;
}

// Only the player's cell and its eight neighbours may be lit; they show the
// maze's own characters, and everything else of the maze is black.
void expect_only_window_lit(const TextScreen& screen) {
    const auto player = player_on(screen);
    ASSERT_TRUE(player);
    EXPECT_EQ(screen.at(player->row, player->column).colour, 7);
    for (int r = 1; r <= MAZE_ROWS + 1; ++r) {
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) {
            const Cell& cell = screen.at(r, c);
            const bool in_window = std::abs(r - player->row) <= 1 && std::abs(c - player->column) <= 1;
            if (r <= MAZE_ROWS && !(Position{r, c} == *player)) {
                EXPECT_EQ(cell.character, is_wall({r, c}) ? WALL : ' ') << r << "," << c;
            }
            if (in_window) {
                EXPECT_EQ(cell.colour, 7) << r << "," << c;
            } else if (r <= MAZE_ROWS) {
                EXPECT_EQ(cell.colour, 0) << r << "," << c;
            }
        }
    }
}

// The maze's map, kept apart from its stored rows: the passage columns of each
// row. Every other column of a row is wall.
struct MazeRow {
    int row;
    const char* passages;
};

constexpr MazeRow MAZE_MAP[] = {
    {1, "2"},
    {2, "2, 4-6, 10-20, 23-25, 32-34, 39, 45-50, 57, 60-62, 65-70"},
    {3, "2-4, 6, 10, 16, 20-23, 25, 28-32, 34, 36-39, 42, 45, 50, 52-55, 57-60, 65, 70, 73-77"},
    {4, "6, 10-12, 16, 25, 28, 31, 34, 36, 39, 42-45, 47-48, 50, 52, 55, 57, 63-66, 70, 73, 77"},
    {5, "2-6, 12-13, 16, 20-25, 27-28, 31, 34, 36, 39, 42, 45, 47, 50, 52, 55, 57, 59-61, 63, 70, 73, 77"},
    {6, "2, 10-13, 16, 27, 31, 36, 39-42, 45-48, 50-52, 55-57, 59, 61-65, 68-70, 73, 77"},
    {7, "2, 5-7, 10, 16-22, 26-27, 34, 36, 48, 50, 59, 65, 68, 73, 77-79"},
    {8, "2-5, 7, 10, 14, 19, 22-26, 29-34, 36-38, 40-43, 48, 52-54, 59, 65, 68-73, 79"},
    {9, "5, 7, 9-12, 14-19, 26, 29, 36, 38, 43-46, 48, 50-52, 54, 57-60, 65, 79"},
    {10, "3-5, 12, 15, 19, 21-23, 26, 29-36, 38-41, 46, 48-50, 54, 60, 65-70"},
    {11, "3, 7-9, 12, 15, 21, 23, 26-29, 33, 41-42, 46, 50, 54, 58-60, 70-74"},
    {12, "3-7, 9-12, 15-21, 23, 28, 33-36, 42-46, 50, 54-59, 74-78"},
    {13, "78"},
};

// "2, 4-6" as the columns 2, 4, 5 and 6.
std::set<int> columns_of(const std::string& list) {
    std::set<int> columns;
    std::istringstream in(list);
    for (std::string part; std::getline(in, part, ',');) {
        const auto dash = part.find('-');
        const int first = std::stoi(part);
        const int last = dash == std::string::npos ? first : std::stoi(part.substr(dash + 1));
        for (int c = first; c <= last; ++c) columns.insert(c);
    }
    return columns;
}

TEST(TunnelMazeRows, StoredRowsFollowTheMap) {
    ASSERT_EQ(std::size(MAZE_MAP), static_cast<std::size_t>(MAZE_ROWS));
    for (const MazeRow& map : MAZE_MAP) {
        const std::string_view stored = TUNNEL_MAZE[map.row - 1];
        std::set<int> blanks;
        int column = 0;
        for (std::size_t i = 0; i < stored.size(); ++column) {
            if (stored[i] == ' ') {
                blanks.insert(column + 1);
                i += 1;
            } else {
                EXPECT_EQ(stored.substr(i, 3), "░") << "row " << map.row << ", column " << column + 1;
                i += 3;
            }
        }
        EXPECT_EQ(column, SCREEN_COLUMNS) << "row " << map.row;
        EXPECT_EQ(blanks, columns_of(map.passages)) << "row " << map.row;
    }
}

TEST_F(TunnelMazeTest, FirstTurnShowsTheStartWindowOnly) {
    walk();
    ASSERT_EQ(device.screens().size(), 1u);
    const TextScreen& first = device.screens().front();
    for (int r = 1; r <= MAZE_ROWS; ++r) {
        std::string stored(TUNNEL_MAZE[r - 1]);
        if (r == START.row) stored.replace(3, 1, "@");  // the blank after the first ░ of three bytes
        EXPECT_EQ(screen_row(first, r), stored) << r;
    }
    EXPECT_EQ(player_on(first), START);
    expect_only_window_lit(first);
    EXPECT_EQ(screen_row(first, 14), "");
}

struct FirstMove {
    const char* keys;
    Location ends_in;
    Position at;  // where the player stands when the keys ran out
};

class MazeMoves : public TunnelMazeTest, public ::testing::WithParamInterface<FirstMove> {};

TEST_P(MazeMoves, MoveFromTheStart) {
    press(GetParam().keys);
    EXPECT_EQ(walk(), GetParam().ends_in);
    if (GetParam().ends_in == Location::TunnelMaze) {
        EXPECT_EQ(player_on(device.last_screen()), GetParam().at);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Moves, MazeMoves,
    ::testing::Values(FirstMove{"U", Location::Dungeon, {}},        // through the upper gap at once
                      FirstMove{"L", Location::TunnelMaze, START},  // column 1 is wall
                      FirstMove{"R", Location::TunnelMaze, START},  // (2,3) is wall
                      FirstMove{"D", Location::TunnelMaze, {3, 2}},
                      FirstMove{"DD", Location::TunnelMaze, {3, 2}},    // a vertical move into a wall
                      FirstMove{"DRRR", Location::TunnelMaze, {3, 4}},  // a horizontal one: (3,5) is wall
                      FirstMove{"DRRRU", Location::TunnelMaze, {2, 4}}, FirstMove{"DU", Location::TunnelMaze, START},
                      FirstMove{"DUU", Location::Dungeon, {}}),
    kalvenkuru::testing::named_by([](const FirstMove& c) { return kalvenkuru::testing::case_name(c.keys); }));

TEST_F(TunnelMazeTest, LeftOnTheFirstTurnShowsTheSameNineCellsAgain) {
    press("L");
    walk();
    ASSERT_EQ(device.screens().size(), 2u);
    EXPECT_EQ(device.screens()[0].cells, device.screens()[1].cells);
}

TEST_F(TunnelMazeTest, CellsSeenBeforeGoDarkAgain) {
    press("DRRUR");
    walk();
    ASSERT_EQ(device.screens().size(), 6u);
    for (const TextScreen& screen : device.screens()) expect_only_window_lit(screen);
    // the start's neighbour (2,1) was lit on the first turn and is black now
    EXPECT_EQ(device.screens().front().at(2, 1).colour, 7);
    EXPECT_EQ(device.last_screen().at(2, 1).colour, 0);
}

TEST_F(TunnelMazeTest, OnlyArrowsAndEscCount) {
    device.type("HPKM\rk ");
    device.press(KeyEvent::extended(scan::F1)).press(KeyEvent::extended(scan::HOME));
    device.press(KeyEvent::character(0));
    press("D");
    device.type("H");
    walk();
    EXPECT_EQ(player_on(device.last_screen()), (Position{3, 2}));
    EXPECT_EQ(device.events_left(), 0u);
}

TEST_F(TunnelMazeTest, EscEndsTheProgramWithTheMazeLeftAsItIs) {
    press("D");
    device.type("\x1b");
    EXPECT_EQ(walk(), Location::End);
    // nothing was drawn after the key: the screen shown last is the screen now
    EXPECT_EQ(console.screen().cells, device.last_screen().cells);
    EXPECT_EQ(player_on(console.screen()), (Position{3, 2}));
    EXPECT_EQ(console.color(), 0);
}

TEST_F(TunnelMazeTest, ShortestWayOutIsWalkedThroughTheMaze) {
    int reached = 0;
    const std::string way = shortest_way_out(&reached);
    EXPECT_EQ(way.size(), 172u);
    int passages = 0;
    for (int r = 1; r <= MAZE_ROWS; ++r)
        for (int c = 1; c <= SCREEN_COLUMNS; ++c) passages += !is_wall({r, c});
    EXPECT_EQ(reached, passages - 1);  // every passage but the upper gap, which leaves the maze

    press(way);
    EXPECT_EQ(walk(), Location::DragonEncounter);
    EXPECT_EQ(device.events_left(), 0u);
    ASSERT_EQ(device.screens().size(), way.size());
    // each turn, the player stands where the route says
    Position p = START;
    for (std::size_t i = 0; i < way.size(); ++i) {
        EXPECT_EQ(player_on(device.screens()[i]), p) << i;
        p = step(p, way[i]);
    }
    // on the exit cell the three cells below the maze show as lit blanks
    const TextScreen& exit = device.last_screen();
    EXPECT_EQ(player_on(exit), (Position{13, 78}));
    expect_only_window_lit(exit);
    for (int c = 77; c <= 79; ++c) {
        EXPECT_EQ(exit.at(14, c).character, ' ');
        EXPECT_EQ(exit.at(14, c).colour, 7);
    }
    EXPECT_EQ(console.color(), 0);  // the next screen must set its own colour
}

TEST_F(TunnelMazeTest, EveryEntryStartsAtTheStart) {
    press("DRR");
    walk();
    device.type("\x1b");
    EXPECT_EQ(walk(), Location::End);
    EXPECT_EQ(player_on(device.last_screen()), START);
}

}  // namespace
}  // namespace kalvenkuru::testing
