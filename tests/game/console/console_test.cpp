#include "game/console/console.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "support/case_names.hpp"
#include "support/headless_device.hpp"

namespace kalvenkuru {
namespace {

class ConsoleTest : public ::testing::Test {
protected:
    HeadlessDevice device;
    Console console{device};

    std::string row(int n) { return screen_row(console.screen(), n); }
    const Cell& cell(int r, int c) { return console.screen().at(r, c); }
};

struct AskCase {
    const char* typed;
    const char* answer;
    int redo_count;  // how many times "Redo from start" appears before the answer
};

class AskLines : public ConsoleTest, public ::testing::WithParamInterface<AskCase> {};

TEST_P(AskLines, AcceptsOrRejectsTheLine) {
    const AskCase& c = GetParam();
    device.type(c.typed);
    EXPECT_EQ(console.ask("> "), c.answer);
    std::string all = screen_text(console.screen());
    int redo = 0;
    for (auto at = all.find("Redo from start"); at != std::string::npos; at = all.find("Redo from start", at + 1))
        ++redo;
    EXPECT_EQ(redo, c.redo_count);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, AskLines,
    ::testing::Values(AskCase{"  k  \r", "k", 0},                   // blanks around are removed
                      AskCase{"K\r", "K", 0},                       // case is kept
                      AskCase{"käsi\r", "käsi", 0},                 // ä is code 132 and back
                      AskCase{"\r", "", 0},                         // empty line
                      AskCase{"kä\bsi\r", "ksi", 0},                // Backspace takes back the last letter
                      AskCase{"\b\bk\r", "k", 0},                   // Backspace on an empty line does nothing
                      AskCase{"käsi, seinä\rseinä\r", "seinä", 1},  // a comma rejects the line
                      AskCase{"\"a, b\"\r", "a, b", 0},             // a quoted field may hold a comma
                      AskCase{"  \"a b\"  \r", "a b", 0},           // blanks after the closing quote are fine
                      AskCase{"\"a\"b\rc\r", "c", 1},               // text after the closing quote rejects
                      AskCase{"\"open\r", "open", 0},               // an unclosed quote runs to the end
                      AskCase{",\r,\rx\r", "x", 2}),
    kalvenkuru::testing::named_by([](const AskCase& c) { return kalvenkuru::testing::case_name(c.typed); }));

TEST_F(ConsoleTest, AskShowsPromptAndEchoInCurrentColour) {
    console.set_color(2);
    device.type("ab\r");
    console.ask(" >");
    EXPECT_EQ(row(1), " >ab");
    EXPECT_EQ(cell(1, 3).colour, 2);
    EXPECT_EQ(cell(1, 4).colour, 2);
    EXPECT_EQ(console.screen().cursor_row, 2);
    EXPECT_EQ(console.screen().cursor_column, 1);
}

TEST_F(ConsoleTest, QuestionMarkIsAddedOnlyWhenAsked) {
    device.type("1\r2\r");
    console.ask("Mitä haluat tutkia lähemmin ", true);
    console.ask("Mitä teet : ");
    EXPECT_EQ(row(1), "Mitä haluat tutkia lähemmin ? 1");
    EXPECT_EQ(row(2), "Mitä teet : 2");
}

TEST_F(ConsoleTest, RedoFromStartShowsThePromptAgain) {
    device.type("a,b\rc\r");
    EXPECT_EQ(console.ask("P: "), "c");
    EXPECT_EQ(row(1), "P: a,b");
    EXPECT_EQ(row(2), "Redo from start");
    EXPECT_EQ(row(3), "P: c");
}

TEST_F(ConsoleTest, LineEditorRefusesKeysBeyondTheLongestLine) {
    device.type(std::string(MAX_ANSWER_LENGTH + 20, 'x') + "\r");
    EXPECT_EQ(console.ask(""), std::string(MAX_ANSWER_LENGTH, 'x'));
}

TEST_F(ConsoleTest, BackspaceAcrossTheWrapErasesTheRightCell) {
    console.print_text(std::string(79, '-'));
    device.type("ab\b\bc\r");
    EXPECT_EQ(console.ask(""), "c");
    EXPECT_EQ(row(1), std::string(79, '-') + "c");
    EXPECT_EQ(row(2), "");
}

TEST_F(ConsoleTest, ExtendedKeysAreNotTyped) {
    device.press(KeyEvent::extended(scan::UP)).type("k").press(KeyEvent::no_character()).type("\r");
    EXPECT_EQ(console.ask(""), "k");
}

struct NumberCase {
    const char* typed;
    float value;
    int redo_count;
};

class NumberLines : public ConsoleTest, public ::testing::WithParamInterface<NumberCase> {};

TEST_P(NumberLines, ReadsOneNumber) {
    const NumberCase& c = GetParam();
    device.type(c.typed);
    EXPECT_EQ(console.ask_number("Anna numero : "), c.value);
    const std::string all = screen_text(console.screen());
    int redo = 0;
    for (auto at = all.find("Redo"); at != std::string::npos; at = all.find("Redo", at + 1)) ++redo;
    EXPECT_EQ(redo, c.redo_count);
}

INSTANTIATE_TEST_SUITE_P(
    Numbers, NumberLines,
    ::testing::Values(NumberCase{"\r", 0, 0}, NumberCase{" 42 \r", 42, 0}, NumberCase{"-1.5\r", -1.5f, 0},
                      NumberCase{"+.5\r", 0.5f, 0}, NumberCase{"2e3\r", 2000, 0}, NumberCase{"5.\r", 5, 0},
                      NumberCase{"abc\r7\r", 7, 1}, NumberCase{"1,2\r3\r", 3, 1}, NumberCase{"1 2\r-\r9\r", 9, 2}),
    kalvenkuru::testing::named_by([](const NumberCase& c) { return kalvenkuru::testing::case_name(c.typed); }));

TEST(NumberParser, TakesAnyLengthWithoutRecursion) {
    float value = -1;
    EXPECT_TRUE(parse_number(std::string(50000, '7'), value));
    EXPECT_TRUE(std::isinf(value));
    EXPECT_TRUE(parse_number("0." + std::string(50000, '0') + "1", value));
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(parse_number(std::string(50000, '7') + "x", value));
    for (const char* bad : {".", "+", "-.", "1e", "1e+", "e5", "1.2.3", "1d-", "--1", "1 e2"})
        EXPECT_FALSE(parse_number(bad, value)) << bad;
    for (const char* good : {"1d2", "1D-2", ".5E+1", "-0"}) EXPECT_TRUE(parse_number(good, value)) << good;
}

TEST_F(ConsoleTest, WrapIsDeferredPastColumn80) {
    const std::string eighty(80, '=');
    console.print_line(eighty);
    console.print_text("x");
    EXPECT_EQ(row(1), eighty);
    EXPECT_EQ(row(2), "x");

    console.clear_screen();
    console.print_text(eighty);
    EXPECT_EQ(console.screen().cursor_row, 1);
    EXPECT_EQ(console.screen().cursor_column, 81);
    console.print_text("ab");
    EXPECT_EQ(row(2), "ab");
}

TEST_F(ConsoleTest, LongTextBreaksExactlyAtColumn80) {
    std::string text;
    for (int i = 0; i < 170; ++i) text += static_cast<char>('a' + i % 26);
    console.print_line(text);
    EXPECT_EQ(row(1), text.substr(0, 80));
    EXPECT_EQ(row(2), text.substr(80, 80));
    EXPECT_EQ(row(3), text.substr(160));
    EXPECT_EQ(console.screen().cursor_row, 4);
}

TEST_F(ConsoleTest, MovingBelowRow25Scrolls) {
    for (int i = 1; i <= 26; ++i) console.print_line("line " + std::to_string(i));
    EXPECT_EQ(row(1), "line 3");
    EXPECT_EQ(row(24), "line 26");
    EXPECT_EQ(row(25), "");
    EXPECT_EQ(console.screen().cursor_row, 25);
}

TEST_F(ConsoleTest, HeadingUnderlinesTheTitleInItsColour) {
    console.print_heading("Tavarat jotka omistat : ", 1, 23);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    std::string underline;
    for (int i = 0; i < 23; ++i) underline += "▀";
    EXPECT_EQ(row(2), underline);
    EXPECT_EQ(cell(1, 1).colour, 7);
    EXPECT_EQ(cell(2, 1).character, 223);
    EXPECT_EQ(cell(2, 1).colour, 1);
    EXPECT_EQ(cell(2, 24).character, ' ');
    EXPECT_EQ(console.color(), 7);
}

TEST_F(ConsoleTest, IndentedHeadingHasIndentedUnderline) {
    console.print_heading("   Otsikko", 4, 7);
    EXPECT_EQ(cell(2, 3).character, ' ');
    EXPECT_EQ(cell(2, 4).character, 223);
    EXPECT_EQ(cell(2, 4).colour, 4);
    EXPECT_EQ(cell(2, 10).character, 223);
    EXPECT_EQ(cell(2, 11).character, ' ');
}

struct DerivedHeadingCase {
    const char* title;
    int indent;  // blanks before the underline
    int count;   // ▀ after them
};

class DerivedHeadings : public ConsoleTest, public ::testing::WithParamInterface<DerivedHeadingCase> {};

TEST_P(DerivedHeadings, UnderlineTheTitlesText) {
    const DerivedHeadingCase& c = GetParam();
    console.print_heading(c.title, 4);
    std::string underline(c.indent, ' ');
    for (int i = 0; i < c.count; ++i) underline += "▀";
    EXPECT_EQ(row(2), underline);
    if (c.count > 0) {
        EXPECT_EQ(cell(2, c.indent + 1).colour, 4);
    }
    EXPECT_EQ(console.color(), 7);
}

INSTANTIATE_TEST_SUITE_P(
    Titles, DerivedHeadings,
    ::testing::Values(DerivedHeadingCase{"Menu", 0, 4},
                      DerivedHeadingCase{"Tavarat jotka omistat : ", 0, 23},  // a trailing blank is not underlined
                      DerivedHeadingCase{"Seinällä lukee :", 0, 16},          // ä is one character
                      DerivedHeadingCase{"             Kalvenkuru", 13, 10},  // indented like its title
                      DerivedHeadingCase{"  Kaksi  sanaa  ", 2, 12},          // blanks inside are underlined
                      DerivedHeadingCase{"", 0, 0}),
    kalvenkuru::testing::named_by([](const DerivedHeadingCase& c) { return kalvenkuru::testing::case_name(c.title); }));

TEST_F(ConsoleTest, PrintNumberWritesBlanksAroundTheDigits) {
    console.print_text("Kerros : ");
    console.print_number(5);
    console.print_number(-3);
    console.print_number(0.5);
    EXPECT_EQ(row(1), "Kerros :  5");
    EXPECT_EQ(cell(1, 12).character, ' ');
    EXPECT_EQ(console.screen().cursor_row, 4);
    EXPECT_EQ(row(2), "-3");
    EXPECT_EQ(row(3), " .5");
}

TEST_F(ConsoleTest, WaitKeyLeavesTheKeyTypedForTheNextPrompt) {
    device.type("i").type("\r");
    console.wait_key();
    EXPECT_EQ(console.ask("Mitä teet : "), "i");
    EXPECT_EQ(row(1), "Mitä teet : i");
}

TEST_F(ConsoleTest, WaitKeyEndedByEnterGivesAnEmptyAnswer) {
    device.type("\r");
    console.wait_key();
    EXPECT_EQ(device.events_left(), 0u);
    EXPECT_EQ(console.ask("? "), "");
}

TEST_F(ConsoleTest, WaitKeyEndedByShiftLeavesNothingTyped) {
    device.press(KeyEvent::no_character()).type("x\r");
    console.wait_key();
    EXPECT_EQ(device.events_left(), 2u);
    EXPECT_EQ(console.ask(""), "x");
}

TEST_F(ConsoleTest, WaitKeyIsNotEndedByKeysAlreadyWaiting) {
    device.type_ahead("a");  // pressed while the game was busy
    device.type("b");
    console.wait_key();
    EXPECT_EQ(device.events_left(), 0u);  // it waited for the new key b
    EXPECT_EQ(console.poll_key(), "a");
    EXPECT_EQ(console.poll_key(), "b");
}

TEST_F(ConsoleTest, WaitAnyKeyTakesTheKey) {
    device.type("x");
    console.wait_key();                      // x is now waiting in the queue
    EXPECT_EQ(console.wait_any_key(), "x");  // returns at once, takes it
    EXPECT_EQ(console.poll_key(), "");
    device.type("y");
    EXPECT_EQ(console.wait_any_key(), "y");
    EXPECT_EQ(console.poll_key(), "");
}

TEST_F(ConsoleTest, PollKeyReturnsExtendedKeysAsTwoCharacters) {
    device.press(KeyEvent::extended(scan::UP)).press(KeyEvent::character(27));
    console.wait_key();
    console.wait_key();
    EXPECT_EQ(console.poll_key(), std::string("\0H", 2));
    EXPECT_EQ(console.poll_key(), "\x1b");
    EXPECT_EQ(console.poll_key(), "");
}

TEST_F(ConsoleTest, CharAtReadsBlackOnBlack) {
    console.set_color(0);
    console.locate(5, 10);
    console.print_text("#");
    EXPECT_EQ(console.char_at(5, 10), '#');
    EXPECT_EQ(cell(5, 10).colour, 0);
}

TEST_F(ConsoleTest, ScreenIsPresentedOnlyWhenWaiting) {
    for (int i = 0; i < 50; ++i) console.print_line("text");
    EXPECT_TRUE(device.screens().empty());
    device.type("x");
    console.wait_key();
    EXPECT_EQ(device.screens().size(), 1u);
}

TEST_F(ConsoleTest, ToneWaitsUntilThePreviousHasLessThanTwoTicksLeft) {
    console.play_tone(200, 3);
    console.play_tone(210, 3);
    ASSERT_EQ(device.tones().size(), 2u);
    const double gap = device.tones()[1].started_at - device.tones()[0].started_at;
    EXPECT_NEAR(gap, 1 / 18.2, 1e-4);  // 3 ticks minus the 2 it may overlap by
    EXPECT_EQ(device.tones()[1].frequency, 210);

    device.sleep(1);  // long after: no wait at all
    const double before = device.clock();
    console.play_tone(130, 3);
    EXPECT_DOUBLE_EQ(device.tones()[2].started_at, before);
}

TEST_F(ConsoleTest, ErrorStopNamesTheErrorAndEndsAfterAKey) {
    console.print_text("half a line");
    device.type_ahead("zz");
    device.type("q");
    try {
        console.error_stop("File not found", "show_picture");
        FAIL() << "error_stop returned";
    } catch (const ProgramEnd& end) {
        EXPECT_NE(end.status, 0);
    }
    EXPECT_EQ(row(2), "File not found in show_picture");
    EXPECT_EQ(row(3), "Hit any key to return to system");
    EXPECT_EQ(device.events_left(), 0u);  // the keys typed before were thrown away; q ended it
}

// The keyboard queue holds 15 keys as the PC's did; a paste of more costs one
// beep and nothing else.
TEST_F(ConsoleTest, KeyQueueHoldsFifteenKeysAndBeepsOnceWhenFull) {
    device.type_ahead("abcdefghijklmnopqrstuvwxyz\r");
    device.type("\r");
    EXPECT_EQ(console.ask(""), "abcdefghijklmno");
    ASSERT_EQ(device.tones().size(), 1u);
    EXPECT_EQ(device.tones()[0].frequency, FULL_QUEUE_BEEP_HZ);
    // Free room takes keys again.
    device.type_ahead("xy");
    device.type("\r");
    EXPECT_EQ(console.ask(""), "xy");
}

// Keys that reach the game at once, as a paste, a slow link or an input method
// sends them: a prompt that is waiting takes them all, up to its line limit;
// after a pause they were typed while the game was busy, and the queue keeps 15.
struct BurstCase {
    const char* name;
    bool at_a_pause;  // the burst ends a pause, and a prompt follows
    std::string burst;
    std::string answer;
    std::size_t beeps;
};

class Bursts : public ConsoleTest, public ::testing::WithParamInterface<BurstCase> {};

TEST_P(Bursts, ReachThePromptAsOnThePC) {
    const BurstCase& c = GetParam();
    device.type_at_once(c.burst).type("\r");
    if (c.at_a_pause) console.wait_key();
    EXPECT_EQ(console.ask("Mitä haluat lukea ? "), c.answer);
    EXPECT_EQ(row(1), "Mitä haluat lukea ? " + c.answer.substr(0, SCREEN_COLUMNS - 20));
    EXPECT_EQ(device.tones().size(), c.beeps);
}

INSTANTIATE_TEST_SUITE_P(
    KeyQueue, Bursts,
    ::testing::Values(BurstCase{"AnAnswerAtAWaitingPrompt", false, "aikakoneen rakennusopas\r",
                                "aikakoneen rakennusopas", 0},
                      BurstCase{"ALongLineAtAWaitingPromptStopsAtTheLineLimit", false, std::string(300, 'k') + "\r",
                                std::string(MAX_ANSWER_LENGTH, 'k'), 0},
                      BurstCase{"AHundredKeysPastedIntoAPause", true, std::string(100, 'k'), std::string(15, 'k'), 1}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ConsoleTest, AFullQueueBeepsAgainAfterMidnight) {
    device.set_clock(86400 - 0.05);  // a beep just before midnight ...
    device.type_ahead(std::string(16, 'k'));
    EXPECT_EQ(console.poll_key(), "k");
    device.set_clock(60);  // ... and a minute past it the queue is full again
    device.type_ahead(std::string(2, 'k'));
    EXPECT_EQ(console.poll_key(), "k");
    EXPECT_EQ(device.tones().size(), 2u);
}

TEST_F(ConsoleTest, AFullQueueNeverCutsAToneShort) {
    console.play_tone(440, 18);
    device.type_ahead(std::string(20, 'k'));
    EXPECT_EQ(console.poll_key(), "k");
    ASSERT_EQ(device.tones().size(), 1u);  // the keypad's tone still sounds: no beep over it
}

// A stop while the game sleeps ends it there: the show goes no further.
TEST_F(ConsoleTest, InputEndingWhileAsleepEndsTheProgramAtOnce) {
    struct StoppingDevice : HeadlessDevice {
        bool stopped = false;
        void sleep(double) override { stopped = true; }
        bool poll_event(KeyEvent& event) override {
            if (!stopped) return false;
            event = KeyEvent::input_ended();
            return true;
        }
    } stopping;
    Console sleeper(stopping);
    sleeper.print_line("first");
    EXPECT_THROW(sleeper.sleep(5), ProgramEnd);
    ASSERT_FALSE(stopping.screens().empty());
    EXPECT_EQ(screen_row(stopping.last_screen(), 1), "first");
}

TEST_F(ConsoleTest, EndOfInputEndsTheProgram) {
    EXPECT_THROW(console.wait_key(), ProgramEnd);
    EXPECT_THROW(console.ask("x"), ProgramEnd);
}

}  // namespace
}  // namespace kalvenkuru
