/*
 * Checks the elevator hall and the keypad behind it. The hall leads to the keypad either at once,
 * when elevator_unlocked is set, or after the card is used on the reader. The keypad takes four
 * digits, lights and sounds each one, and then chooses a destination from the code and
 * game.state.floor, so keypad tests set the floor first. Fewer than four digits leave it waiting,
 * which the tests see as ProgramEnd, and they then read the screen recorded at that wait.
 */
#include <vector>

#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/locations/fifth_floor/keypad_code.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using ElevatorHallTest = GameTest;
using KeypadTest = GameTest;

// ---- The hall ----

TEST_F(ElevatorHallTest, OnceTheBasementWasReachedTheKeypadComesAtOnce) {
    game.state.elevator_unlocked = 1;
    EXPECT_EQ(ElevatorHall(game), Location::ElevatorKeypad);  // no key asked for
    // No key wait happened, so device recorded no screen. The loop below then shows that nothing
    // was printed to the console either.
    EXPECT_TRUE(device.screens().empty());
    for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_TRUE(row_is_empty(console.screen(), row)) << row;
}

struct CardUse {
    const char* what;
    const char* on;
    float card;
    bool opens;
};

class HallUse : public GameTest, public ::testing::WithParamInterface<CardUse> {};

TEST_P(HallUse, OnlyTheCardOnTheReaderOpensTheKeypad) {
    const CardUse& c = GetParam();
    game.state.has_key_card = c.card;
    // The k command asks first for the thing to use and then for its target.
    device.type(std::string("k\r") + c.what + "\r" + c.on + "\r");
    EXPECT_EQ(play(Location::ElevatorHall), c.opens ? Location::ElevatorKeypad : Location::ElevatorHall);
    if (!c.opens) {
        EXPECT_TRUE(answered_with(device.last_screen(), std::string("Mihin haluat käyttää ? ") + c.on, ""));
    }
    EXPECT_EQ(game.state.has_key_card, c.card) << "the card stays in the pocket";
}

// Order, capitals and the full word all matter, and the right words fail without the card. The
// swapped pair is refused, unlike tape and fertilizer, which combine in either order.
INSTANTIATE_TEST_SUITE_P(Pairs, HallUse,
                         ::testing::Values(CardUse{"magneettikortti", "kortinlukija", 1, true},
                                           CardUse{"magneettikortti", "kortinlukija", 0, false},
                                           CardUse{"Magneettikortti", "kortinlukija", 1, false},
                                           CardUse{"kortti", "kortinlukija", 1, false},
                                           CardUse{"kortinlukija", "magneettikortti", 1, false}),
                         kalvenkuru::testing::named_by([](const CardUse& c) {
                             return kalvenkuru::testing::case_name(c.what, c.on, "card", c.card);
                         }));

TEST_F(ElevatorHallTest, TheCombineStepRunsBeforeTheCardTest) {
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    game.state.has_key_card = 1;
    // With the card also in the pocket, the use command in the hall still joins the two
    // ingredients, and the player stays in the hall.
    device.type("k\rlannoite\rteippi\r");
    EXPECT_EQ(play(Location::ElevatorHall), Location::ElevatorHall);
    EXPECT_EQ(game.state.has_bomb, 1);
    EXPECT_NE(screen().find("nyt sinulla on pommi."), std::string::npos);
}

// The witch's cave test has a type of the same name with other field comments; the unnamed
// namespaces keep the two apart.
struct Look {
    const char* answer;
    const char* response;
};

class HallExamine : public GameTest, public ::testing::WithParamInterface<Look> {};

TEST_P(HallExamine, ReaderAndCeiling) {
    device.type(std::string("t\r") + GetParam().answer + "\r");
    play(Location::ElevatorHall);
    const TextScreen& s = device.last_screen();
    const int heading = line_row(s, "Tutkit hissiä ja toteat : ");
    // The search starts at the heading so that earlier text cannot match. The underline takes the
    // row between heading and first entry.
    EXPECT_EQ(line_row(s, "1) Kortinlukija", heading), heading + 2);
    EXPECT_EQ(line_row(s, "2) Katto", heading), heading + 3);
    EXPECT_TRUE(
        answered_with(s, std::string("Mitä haluat tutkia lähemmin ? ") + GetParam().answer, GetParam().response));
}

INSTANTIATE_TEST_SUITE_P(
    Answers, HallExamine,
    ::testing::Values(Look{"1", "Tämä ilmeisesti lukee kortteja..."},
                      Look{"2", "Tämä ei ole niitä elokuvakattoja, jotka voisi irrottaa..."}, Look{"3", ""}),
    kalvenkuru::testing::named_by([](const Look& c) { return kalvenkuru::testing::case_name("answer", c.answer); }));

// ---- The keypad ----

// clang-format off
// The rows as the player sees them (trailing blanks not shown).
constexpr const char* KEYPAD[] = {
    "",
    " ╔═╦═╦═╗",
    " ║7║8║9║",
    " ╠═╬═╬═╣",
    " ║4║5║6║",
    " ╠═╬═╬═╣",
    " ║1║2║3║",
    " ╠═╬═╬═╣",
    " ║0║·║·║",
    " ╚═╩═╩═╝",
};
// clang-format on

struct DigitCell {
    char digit;
    // Row and column count from 1, as in TextScreen::at.
    int row;
    int column;
};

void PrintTo(const DigitCell& d, std::ostream* os) { *os << d.digit; }

// Positions match the drawing above: row 3 is KEYPAD[2], where the digits 7, 8 and 9 stand in
// columns 3, 5 and 7. Moving the drawing means changing both tables.
constexpr DigitCell DIGITS[] = {{'7', 3, 3}, {'8', 3, 5}, {'9', 3, 7}, {'4', 5, 3}, {'5', 5, 5},
                                {'6', 5, 7}, {'1', 7, 3}, {'2', 7, 5}, {'3', 7, 7}, {'0', 9, 3}};

// The keypad drawn in grey, but for the one digit that is lit.
void expect_keypad(const TextScreen& s, char lit = 0) {
    // The default lit of 0 equals none of the digit characters, so every cell is then expected in
    // grey.
    for (int row = 1; row <= 10; ++row) EXPECT_EQ(screen_row(s, row), KEYPAD[row - 1]) << row;
    for (int row = 11; row <= SCREEN_ROWS; ++row) EXPECT_TRUE(row_is_empty(s, row)) << row;
    for (int row = 1; row <= 10; ++row) {
        // Covers the frame and the blank cells beside it too, so a colour that leaks past the lit
        // digit is caught. Ten columns reach two beyond the frame.
        for (int column = 1; column <= 10; ++column) {
            bool is_lit = false;
            for (const auto& d : DIGITS) is_lit |= d.digit == lit && d.row == row && d.column == column;
            EXPECT_EQ(s.at(row, column).colour, is_lit ? 4 : 7) << row << "," << column;
        }
    }
}

TEST_F(KeypadTest, DrawnWithItsBoxCharacters) {
    game.state.floor = 5;
    // With no key queued, the first wait ends the run, and that wait recorded the freshly drawn
    // keypad.
    EXPECT_THROW(keypad_screen(game), ProgramEnd);
    expect_keypad(device.last_screen());
}

class KeypadDigit : public GameTest, public ::testing::WithParamInterface<DigitCell> {};

TEST_P(KeypadDigit, LightsRedAtItsCellAndSoundsItsTone) {
    const DigitCell& d = GetParam();
    game.state.floor = 5;
    device.type(std::string(1, d.digit));
    EXPECT_THROW(keypad_screen(game), ProgramEnd);  // waiting for the next key
    expect_keypad(device.last_screen(), d.digit);
    EXPECT_EQ(device.last_screen().at(d.row, d.column).character, d.digit);
    // Fatal on purpose: the lines below index the first tone, which must exist.
    ASSERT_EQ(device.tones().size(), 1u);
    // The tone rises by 10 for each digit: 0 gives 130 and 8 gives 130 + 80 = 210.
    EXPECT_EQ(device.tones()[0].frequency, 130 + 10 * (d.digit - '0'));
    EXPECT_EQ(device.tones()[0].ticks, 3);
}

INSTANTIATE_TEST_SUITE_P(Digits, KeypadDigit, ::testing::ValuesIn(DIGITS),
                         kalvenkuru::testing::named_by([](const DigitCell& c) {
                             return kalvenkuru::testing::case_name("digit", std::string(1, c.digit));
                         }));

TEST_F(KeypadTest, KeysOtherThanDigitsAreIgnored) {
    game.state.floor = 5;
    // The blank after \x1b ends the hex escape. A following character from 0-9 or a-f would be
    // read as part of it.
    device.type("a\r\x1b K,.");
    device.press(KeyEvent::extended(scan::UP)).press(KeyEvent::extended(scan::F1)).press(KeyEvent::no_character());
    device.type("4");
    EXPECT_THROW(keypad_screen(game), ProgramEnd);
    const auto& screens = device.screens();
    // Without at least two screens the loop below could pass without checking anything.
    ASSERT_GE(screens.size(), 2u);
    // All screens but the last come from before the 4 and must show no lit digit, so an ignored
    // key changes nothing visible.
    for (std::size_t i = 0; i + 1 < screens.size(); ++i) expect_keypad(screens[i]);
    expect_keypad(screens.back(), '4');
    EXPECT_EQ(device.tones().size(), 1u);
}

TEST_F(KeypadTest, TheSameDigitFourTimesLightsAndBeepsFourTimes) {
    game.state.floor = 5;
    device.type("8888");
    EXPECT_EQ(keypad_screen(game), Location::FifthFloorHub);
    ASSERT_EQ(device.tones().size(), 4u);
    for (const auto& tone : device.tones()) EXPECT_EQ(tone.frequency, 210);
    // each key wait between the digits shows the 8 lit
    int lit_waits = 0;
    for (const auto& s : device.screens())
        if (s.at(3, 5).colour == 4) ++lit_waits;
    // The waits for the second, third and fourth digit each show the 8 lit. After the fourth there
    // is no further wait to record.
    EXPECT_GE(lit_waits, 3);
    // Read from the console, because the last lighting came after the last recorded wait.
    expect_keypad(console.screen(), '8');
}

TEST_F(KeypadTest, TheNextDigitReturnsTheLastOneToGrey) {
    game.state.floor = 5;
    device.type("12");
    EXPECT_THROW(keypad_screen(game), ProgramEnd);
    // Expecting just the 2 lit also requires the cell of the 1 to be grey again.
    expect_keypad(device.last_screen(), '2');
}

TEST_F(KeypadTest, ExactlyFourDigitsAreTaken) {
    game.state.floor = 5;
    // Four digits complete the entry, so the added 5 has to stay in the queue, as the events_left
    // check shows.
    device.type(std::string(keypad_code) + "5");
    EXPECT_EQ(keypad_screen(game), Location::BasementHub);
    EXPECT_EQ(device.events_left(), 1u);
    EXPECT_EQ(console.poll_key(), "");
}

struct Code {
    float floor;
    const char* keys;
    // nullopt means that there is no departure and the player stays at the keypad.
    Departure goes_to;
};

class KeypadCodes : public GameTest, public ::testing::WithParamInterface<Code> {};

TEST_P(KeypadCodes, RightAndWrongCodeOnEachFloor) {
    game.state.floor = GetParam().floor;
    device.type(GetParam().keys);
    EXPECT_EQ(keypad_screen(game), GetParam().goes_to);
}

// The right code leads to the other floor. A wrong one on floor 5 returns to the fifth-floor hub,
// while on floor 1 it gives nullopt. FifthFloorHub is thus a refusal in one case and a ride in the
// other. Letters between the digits are dropped and do not use up any of the four places.
INSTANTIATE_TEST_SUITE_P(Codes, KeypadCodes,
                         ::testing::Values(Code{5, "1396", Location::BasementHub},
                                           Code{5, "1397", Location::FifthFloorHub},
                                           Code{5, "6931", Location::FifthFloorHub},
                                           Code{5, "x1y3z9q6", Location::BasementHub},
                                           Code{1, "1396", Location::FifthFloorHub}, Code{1, "0396", std::nullopt},
                                           Code{1, "1111", std::nullopt}),
                         kalvenkuru::testing::named_by([](const Code& c) {
                             return kalvenkuru::testing::case_name("floor", c.floor, c.keys);
                         }));

TEST_F(KeypadTest, AWrongCodeInTheBasementLeavesTheKeypadOnScreen) {
    game.state.floor = 1;
    device.type("1390");
    EXPECT_EQ(keypad_screen(game), std::nullopt);
    // The function has returned by now, so the console is read; the last digit typed is still lit.
    expect_keypad(console.screen(), '0');
    EXPECT_EQ(game.state.floor, 1);
}

TEST_F(KeypadTest, TheLocationFromTheHallTakesTheCode) {
    // Set once for both calls: the right code goes down, and the wrong one then goes back to the
    // fifth-floor hub.
    game.state.floor = 5;
    device.type("1396");
    EXPECT_EQ(ElevatorKeypad(game), Location::BasementHub);
    device.type("0000");
    EXPECT_EQ(ElevatorKeypad(game), Location::FifthFloorHub);
}

}  // namespace
}  // namespace kalvenkuru::testing
