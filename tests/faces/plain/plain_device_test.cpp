// The plain device as the player meets it: a file of answer lines in, the
// text written out; each case is a little game on a console over the device.
#include <gtest/gtest.h>

#include <functional>

#include "faces/told_words.hpp"
#include "game/engine/game.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "game/play/location_table.hpp"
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
    bool verbose = false;
};

void PrintTo(const PlainCase& c, std::ostream* out) { *out << c.name; }

void room_page(Console& console, const char* shelf) {
    console.clear_screen();
    console.print_line("Lepohuone");
    console.print_line(shelf);
    console.print_line("Nurkassa on kasa leluja.");
}

void corridor_page(Console& console) {
    console.clear_screen();
    console.print_heading("Kerros : 5", 1, 10);
    console.print_line("Olet viidennessä kerroksessa.");
    console.print_heading("Minne tahdot mennä?", 9, 19);
    console.print_line(" 1) Toiletti");
    console.print_line(" 2) Lepohuone");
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
     .output = "Ohjeet:\nEnter jatkaa.\n"},
    {.name = "ArrowsAndEscAreWordsOrLetters",
     .input = "u\nvasen, ESC\nDr\n",
     .game =
         [](Console& console) {
             std::string keys;
             for (int i = 0; i < 5; ++i) keys += key_name(console.wait_any_key()) + " ";
             return keys;
         },
     .result = "Up Left Esc Down Right ",
     .output = "Enter jatkaa.\n"},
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
     .output = "[Kuva: sairaalan piha]\nEnter jatkaa.\nTakaisin sisällä.\n"},
    {.name = "TheHubComeBackToTellsItsHeadingAndChoices",
     .input = "1\n\n1\n\n",
     .game =
         [](Console& console) {
             std::string answers;
             for (int visit = 0; visit < 2; ++visit) {
                 corridor_page(console);
                 answers += console.ask(" >");
                 room_page(console, "Hyllyssä on kirjoja.");
                 console.wait_any_key();
             }
             return answers;
         },
     .result = "11",
     .output = "Kerros : 5\nOlet viidennessä kerroksessa.\nMinne tahdot mennä?\n 1) Toiletti\n 2) Lepohuone\n >\n"
               "Lepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\nEnter jatkaa.\n"
               "Kerros : 5\nMinne tahdot mennä?\n 1) Toiletti\n 2) Lepohuone\n >\n"
               "Lepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\nEnter jatkaa.\n"},
    {.name = "BlanksAddedToAToldLineAtAPromptAreNothing",
     .input = "\nk\n",
     .game =
         [](Console& console) {
             console.print_text("Ovi");
             console.wait_key();
             console.print_text("   ");
             return console.ask("");
         },
     .result = "k",
     .output = "Ovi\n"},
    {.name = "APageShownForItsOwnSakeIsToldWholeAgain",
     .input = "\nt\n\nt\n",
     .game =
         [](Console& console) {
             for (int visit = 0; visit < 2; ++visit) {
                 console.clear_screen();
                 console.print_heading("Tavarat jotka omistat : ", 1, 23);
                 console.print_line("pamppu");
                 console.wait_key();
                 room_page(console, "Hyllyssä on kirjoja.");
                 console.ask("Mitä teet ? ");
             }
             return std::string();
         },
     .output = "Tavarat jotka omistat :\npamppu\nLepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\n"
               "Mitä teet ? \nTavarat jotka omistat :\npamppu\nLepohuone\nMitä teet ? \n"},
    {.name = "VerboseTellsEveryPageWhole",
     .input = "1\n1\n",
     .game =
         [](Console& console) {
             std::string answers;
             for (int visit = 0; visit < 2; ++visit) {
                 corridor_page(console);
                 answers += console.ask(" >");
             }
             return answers;
         },
     .result = "11",
     .output = "Kerros : 5\nOlet viidennessä kerroksessa.\nMinne tahdot mennä?\n 1) Toiletti\n 2) Lepohuone\n >\n"
               "Kerros : 5\nOlet viidennessä kerroksessa.\nMinne tahdot mennä?\n 1) Toiletti\n 2) Lepohuone\n >\n",
     .verbose = true},
    {.name = "AskedAgainThePageIsToldWhole",
     .input = "Uudelleen\n4\n",
     .game =
         [](Console& console) {
             room_page(console, "Hyllyssä on kirjoja.");
             console.print_line("Nurkassa on kasa leluja.");
             return console.ask("Mitä teet ? ");
         },
     .result = "4",
     .output = "Lepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\nNurkassa on kasa leluja.\nMitä teet ? \n"
               "Lepohuone\nHyllyssä on kirjoja.\nNurkassa on kasa leluja.\nNurkassa on kasa leluja.\nMitä teet ?\n"},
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
    PlainHarness harness(c.input, {.interactive = c.interactive, .verbose = c.verbose}, c.typed_late);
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

struct WordsCase {
    const char* name;
    std::string input;
    std::string output;
};

void PrintTo(const WordsCase& c, std::ostream* out) { *out << c.name; }

const std::string MAZE = std::string(MAZE_KEYS) + "\n";
const std::string AT_START = "Vapaana: ylös, alas.\n";
const std::string BELOW_START = "Vapaana: ylös, oikealle.\n";

// The maze from its entrance: left is a wall there, down a step.
const WordsCase MAZE_CASES[] = {
    {"EachStepTellsTheOpenWays", "d\nu\nesc\n", MAZE + AT_START + BELOW_START + AT_START},
    {"AStepIntoAWallIsToldAsAWall", "l\nd\nesc\n", MAZE + AT_START + "Seinä.\n" + BELOW_START},
    {"ArrowsAsTheTerminalSendsThemMove", "\x1b[B\n\x1bOA\nesc\n", MAZE + AT_START + BELOW_START + AT_START},
    {"AKeyThatDoesNothingTellsTheWaysAgain", "x\nesc\n", MAZE + AT_START + AT_START},
    {"OtherKeysSequencesAreNotEsc", "\x1b[5~\nd\nesc\n", MAZE + AT_START + BELOW_START},
    {"ManyStepsOnALineEachTellTheirWays", "dl\nesc\n", MAZE + AT_START + BELOW_START + "Seinä.\n"},
};

class PlainMazeWordsTest : public PlainLocationTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(PlainMazeWordsTest, TellsWhatTheWindowShows) {
    EXPECT_EQ(play(GetParam().input, find_location(Location::TunnelMaze)), Location::End);
    EXPECT_EQ(output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Maze, PlainMazeWordsTest, ::testing::ValuesIn(MAZE_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

// The last line tells how the game ended and how to go on.
struct EndingCase {
    const char* name;
    std::string input;  // played in the maze
    ProgramEnd end;
    bool can_continue;
    std::string last_line;
};

void PrintTo(const EndingCase& c, std::ostream* out) { *out << c.name; }

const std::string GO_ON = " Jatka viimeisestä käytävästä: kalvenkuru --plain --continue.";

const EndingCase ENDING_CASES[] = {
    {"EscInTheMaze", "esc\n", {}, true, "Peli päättyi: painoit esc sokkelossa." + GO_ON},
    {"EscAfterAStep", "d\nEsc\n", {}, true, "Peli päättyi: painoit esc sokkelossa." + GO_ON},
    {"Won", "", {}, false, "Peli päättyi: pääsit pakoon ja voitit."},
    {"ADeathOrQuitting", "", {}, true, "Peli päättyi." + GO_ON},
    {"StoppedFromOutside", "", {0, {}, true}, true, "Peli keskeytyi." + GO_ON},
    {"AnErrorStop", "", {1, "File not found", false}, true, "Peli päättyi." + GO_ON},
    {"WonButTheAutomaticSaveFailed", "", {0, "the automatic save could not be written", false}, false, "Peli päättyi."},
};

class PlainEndingTest : public PlainLocationTest, public ::testing::WithParamInterface<EndingCase> {};

TEST_P(PlainEndingTest, TheLastLineTellsHowTheGameEnded) {
    const EndingCase& c = GetParam();
    PlainHarness harness(c.input);
    if (!c.input.empty()) {
        Console console(harness.device());
        Game game{console, files, {}, [] { return 0.5; }, find_location};
        ASSERT_EQ(find_location(Location::TunnelMaze)(game), Location::End);
    }
    harness.device().finish(c.end, c.can_continue);
    const std::string told = harness.output();
    EXPECT_TRUE(told.ends_with("\n" + c.last_line + "\n") || told == c.last_line + "\n") << told;
}

INSTANTIATE_TEST_SUITE_P(Endings, PlainEndingTest, ::testing::ValuesIn(ENDING_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

const std::string KEYPAD =
    "Numeronäppäimistö, rivi kerrallaan: 7 8 9; 4 5 6; 1 2 3; 0.\n" + std::string(KEYPAD_ASKS) + "\n";

// The keypad is told once; each digit pressed is told alone, the last one
// too, though the next screen follows at once (and ends its line).
const WordsCase KEYPAD_CASES[] = {
    {"OneLine", "1396\n", KEYPAD + "1\n3\n9\n6"},
    {"TwoLines", "13\n96\n", KEYPAD + "1\n3\n9\n6"},
    {"DigitsAndEmptyLines", "1\n\n3\n9 6\n", KEYPAD + "1\n3\n9\n6"},
    {"AKeyThatIsNoDigitAsksAgain", "1\nx\n396\n", KEYPAD + "1\n" + std::string(KEYPAD_ASKS) + "\n3\n9\n6"},
};

class PlainKeypadWordsTest : public PlainLocationTest, public ::testing::WithParamInterface<WordsCase> {};

TEST_P(PlainKeypadWordsTest, TellsTheKeysOnceAndEachDigit) {
    EXPECT_EQ(play(GetParam().input, [](Game& game) { return keypad_screen(game).value_or(Location::End); }),
              Location::BasementHub);
    EXPECT_EQ(output, GetParam().output);
}

INSTANTIATE_TEST_SUITE_P(Keypad, PlainKeypadWordsTest, ::testing::ValuesIn(KEYPAD_CASES),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
