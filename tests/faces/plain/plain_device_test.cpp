// The plain device as the player meets it: a file of answer lines in, the
// text written out; each case is a little game on a console over the device.
#include <gtest/gtest.h>

#include <functional>

#include "game/game.hpp"
#include "locations/fifth_floor/elevator_keypad.hpp"
#include "locations/finale/maze_route.hpp"
#include "locations/location_table.hpp"
#include "plain_harness.hpp"
#include "support/memory_files.hpp"

namespace kalvenkuru::testing {
namespace {

std::string key_name(const std::string& key) {
    if (key == "\r") return "Enter";
    if (key == "\x1b") return "Esc";
    if (key == std::string("\0H", 2)) return "Up";
    if (key == std::string("\0P", 2)) return "Down";
    if (key == std::string("\0K", 2)) return "Left";
    if (key == std::string("\0M", 2)) return "Right";
    return key;
}

struct PlainCase {
    const char* name;
    std::string input{};
    std::function<std::string(Console&)> game{};
    std::string result{};
    std::string output{};
    bool interactive = false;
    bool typed_late = false;  // the input comes after the game has asked
};

void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.name; }

void room_page(Console& console, const char* shelf) {
    console.clear_screen();
    console.print_line("Lepohuone");
    console.print_line(shelf);
    console.print_line("Nurkassa on kasa leluja.");
}

const PlainCase CASES[] = {
    {.name = "APageDrawnAgainWritesOnlyItsPrompt",
     .input = "t\np\n",
     .game =
         [](Console& console) {
             std::string answers;
             for (int pass = 0; pass < 2; ++pass) {
                 room_page(console, "Hyllyssä on kirjoja.");
                 answers += console.ask("Mitä teet ? ");
             }
             return answers;
         },
     .result = "tp",
     .output = "Lepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\nMitä teet ? \nMitä teet ? \n"},
    {.name = "AChangedLineIsWrittenAlone",
     .input = "\n\n",
     .game =
         [](Console& console) {
             room_page(console, "Hyllyssä on opas.");
             console.wait_key();
             room_page(console, "Hylly on tyhjä.");
             console.wait_key();
             return std::string();
         },
     .output = "Lepohuone\nHyllyssä on opas.\nNurkassa on kasa leluja.\nHylly on tyhjä.\n"},
    {.name = "TextInBlackIsNeverWritten",
     .input = "\n",
     .game =
         [](Console& console) {
             console.set_color(0);
             console.print_line("SALAINEN KARTTA");
             console.set_color(7);
             console.print_text("Ovi ");
             console.set_color(0);
             console.print_text("piilo");
             console.set_color(7);
             console.print_line("auki.");
             console.wait_key();
             return std::string();
         },
     .output = "Ovi      auki.\n"},
    {.name = "HeadingUnderlinesAreLeftOutAndBlankLinesNeverDouble",
     .input = "\n",
     .game =
         [](Console& console) {
             console.print_line();
             console.print_heading("  Lepohuone", 1, 9);
             console.print_line();
             console.print_line("   ");
             console.print_line(" 1) Lelukasa");
             console.wait_key();
             return std::string();
         },
     .output = "  Lepohuone\n\n 1) Lelukasa\n"},
    {.name = "ALineTypedAtAPauseIsTheNextAnswer",
     .input = "t\n",
     .game =
         [](Console& console) {
             console.print_line("Otat avaimen.");
             console.wait_key();
             return console.ask("Mitä teet ? ");
         },
     .result = "t",
     .output = "Otat avaimen.\nMitä teet ? \n"},
    {.name = "AnEmptyLineOnlyEndsAPause",
     .input = "\nk\n",
     .game =
         [](Console& console) {
             console.wait_key();
             return console.ask("> ");
         },
     .result = "k",
     .output = "> \n"},
    {.name = "AnEmptyLineAtAPageIsEnter",
     .input = "\n",
     .game =
         [](Console& console) {
             console.print_line("Ohjeet:");
             return key_name(console.wait_any_key());
         },
     .result = "Enter",
     .output = "Ohjeet:\n"},
    {.name = "ArrowsAndEscAreWordsOrLetters",
     .input = "u\nvasen, ESC\nDr\n",
     .game =
         [](Console& console) {
             std::string keys;
             for (int i = 0; i < 5; ++i) keys += key_name(console.wait_any_key()) + " ";
             return keys;
         },
     .result = "Up Left Esc Down Right ",
     .output = ""},
    {.name = "DotsPlacedAfterALineGoOnWithIt",
     .input = "\n",
     .game =
         [](Console& console) {
             console.print_line("Juokset.");
             for (int column = 9; column <= 12; ++column) {
                 console.sleep(0);
                 console.locate(1, column);
                 console.print_line(".");
             }
             console.print_line("Lohikäärme jää jälkeen.");
             console.wait_key();
             return std::string();
         },
     .output = "Juokset.....\nLohikäärme jää jälkeen.\n"},
    {.name = "APictureIsItsDescription",
     .input = "\n\n",
     .game =
         [](Console& console) {
             console.enter_graphics_mode();
             console.device().picture_described("[Kuva: sairaalan piha]");
             console.wait_any_key();
             console.leave_graphics_mode();
             console.print_line("Takaisin sisällä.");
             console.wait_key();
             return std::string();
         },
     .output = "[Kuva: sairaalan piha]\nTakaisin sisällä.\n"},
    {.name = "TheEndOfInputEndsTheGame",
     .input = "",
     .game = [](Console& console) { return console.ask("Mitä teet ? "); },
     .result = "ended 0",
     .output = "Mitä teet ? \n"},
    {.name = "ALastLineWithoutItsEndStillCounts",
     .input = "käsi\r\nseinä",
     .game =
         [](Console& console) {
             const std::string first = console.ask("? ");
             return first + "+" + console.ask("? ");
         },
     .result = "käsi+seinä",
     .output = "? \n? \n"},
    {.name = "AnEndlessLineIsCutAndTheNextLineStillRead",
     .input = std::string(100000, 'a') + "\nok\n",
     .game =
         [](Console& console) {
             const std::string first = console.ask("");
             return std::to_string(first.size()) + " " + console.ask("");
         },
     .result = "255 ok",
     .output = ""},
    {.name = "AtATerminalThePromptWaitsOnItsLine",
     .input = "Ville\n\n",
     .game =
         [](Console& console) {
             const std::string name = console.ask("Nimi ? ");
             console.print_line("Hei.");
             console.wait_key();
             return name;
         },
     .result = "Ville",
     .output = "Nimi ? Hei.\n",
     .interactive = true,
     .typed_late = true},
    {.name = "AtATerminalAnAnswerTypedAheadEndsThePromptsLine",
     .input = "Ville\n",
     .game = [](Console& console) { return console.ask("Nimi ? "); },
     .result = "Ville",
     .output = "Nimi ? \n",
     .interactive = true},
    {.name = "AtATerminalTheEndOfInputEndsThePromptsLine",
     .input = "",
     .game = [](Console& console) { return console.ask("Nimi ? "); },
     .result = "ended 0",
     .output = "Nimi ? \n",
     .interactive = true,
     .typed_late = true},
};

class PlainDeviceTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(PlainDeviceTest, WritesAndReads) {
    const PlainCase& c = GetParam();
    PlainHarness harness(c.input, {.interactive = c.interactive}, c.typed_late);
    Console console(harness.device());
    std::string result;
    try {
        result = c.game(console);
    } catch (const ProgramEnd& end) {
        result = "ended " + std::to_string(end.status);
    }
    EXPECT_EQ(result, c.result);
    EXPECT_EQ(harness.output(), c.output);
}

INSTANTIATE_TEST_SUITE_P(Plain, PlainDeviceTest, ::testing::ValuesIn(CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The game's own locations on the plain device.
class PlainLocationTest : public ::testing::Test {
protected:
    Location play(std::string_view input, const std::function<Location(Game&)>& location) {
        PlainHarness harness(input);
        Console console(harness.device());
        Game game{console, files, {}, [] { return 0.5; }, find_location};
        game.state.floor = 5;
        Location reached = Location::End;
        try {
            reached = location(game);
        } catch (const ProgramEnd&) {
            reached = Location::End;
        }
        output = harness.output();
        return reached;
    }
    MemoryFiles files;
    std::string output;
};

// The three rows around a cell of the maze, as the player sees them lit.
std::string window_at(Position p) {
    std::string rows;
    for (int r = p.row - 1; r <= p.row + 1; ++r) {
        if (!rows.empty()) rows += '\n';
        for (int c = p.column - 1; c <= p.column + 1; ++c) {
            rows += (Position{r, c} == p) ? "@" : is_wall({r, c}) ? "░" : " ";
        }
    }
    return rows;
}

TEST_F(PlainLocationTest, TheMazeShowsOnlyTheWindowAroundThePlayer) {
    // Left runs into the wall and changes nothing; down is a step; Esc gives up.
    ASSERT_TRUE(is_wall({MAZE_START_ROW, MAZE_START_COLUMN - 1}));
    ASSERT_FALSE(is_wall({MAZE_START_ROW + 1, MAZE_START_COLUMN}));
    EXPECT_EQ(play("l\nd\nesc\n", find_location(Location::TunnelMaze)), Location::End);
    EXPECT_EQ(output, window_at(MAZE_START) + "\n\n" + window_at({MAZE_START_ROW + 1, MAZE_START_COLUMN}) + "\n");
}

TEST_F(PlainLocationTest, TheWholeWayThroughTheMazeOnLines) {
    const std::string way = shortest_way_out();
    std::string input;
    for (char d : way) input += std::string(1, static_cast<char>(d - 'A' + 'a')) + (input.size() % 20 ? "" : "\n");
    EXPECT_EQ(play(input + "\n", find_location(Location::TunnelMaze)), Location::DragonEncounter);
    EXPECT_EQ(output.find("░░░░░"), std::string::npos) << "more of the maze than a window";
}

TEST_F(PlainLocationTest, TheKeypadTakesDigitsTypedOnLines) {
    for (const char* input : {"1396\n", "13\n96\n", "1\n\n3\n9 6\n"}) {
        EXPECT_EQ(play(input, [](Game& game) { return keypad_screen(game).value_or(Location::End); }),
                  Location::BasementHub)
            << input;
        std::size_t boxes = 0;
        for (std::size_t at = 0; (at = output.find("╔═╦═╦═╗", at)) != std::string::npos; ++at) ++boxes;
        EXPECT_EQ(boxes, 1u) << "the keypad is written once: " << output;
    }
}

}  // namespace
}  // namespace kalvenkuru::testing
