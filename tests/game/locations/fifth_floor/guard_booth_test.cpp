/*
 * Checks the guard booth in its two conditions, switched by toilet_bombed. While the flag is 0 the
 * guard is at his post: the booth shows a scene, waits for a key and sends the player to the cell
 * without a prompt. Once it is 1 the booth is a room where things can be examined, taken and used.
 * The tests set the flag directly, queue keys, run the booth and then read the last screen and the
 * state, which carries over between runs in one test.
 */
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using GuardBoothTest = GameTest;

// Joined straight after the programme's full stop, so it must not begin with a blank.
constexpr const char* ALARM =
    "Huomatessaan sinut hän antaa hälytyksen ja muut vähemmän laiskat vartijat taluttavat sinut takaisin "
    "pehmustettuun huoneeseesi.";

struct Programme {
    double r;
    const char* text;
};

// Needs toilet_bombed left at 0; otherwise the booth would be an ordinary room.
class GuardAtHisPost : public GameTest, public ::testing::WithParamInterface<Programme> {};

TEST_P(GuardAtHisPost, WatchesTheDrawnProgrammeAndSendsThePlayerBack) {
    r = GetParam().r;
    game.state.has_key_card = 1;  // whatever else the state holds
    game.state.has_nail = 1;
    // With no keys queued, the booth draws its scene and is stopped by ProgramEnd at the key wait,
    // which leaves the screen open to inspection.
    EXPECT_THROW(GuardBooth(game), ProgramEnd) << "a key wait, no prompt";
    const TextScreen& s = device.last_screen();
    EXPECT_EQ(screen_row(s, 1), "Vartijan koppi");
    // the three pieces run on without a blank between them
    const std::string line = std::string("Vartija istuu kopissaan ja katsoo tyytyväisenä ") + GetParam().text + ALARM;
    EXPECT_EQ(line_row(s, line), 3);
    // The row right after the wrapped text is empty, so no question follows the scene.
    EXPECT_TRUE(row_is_empty(s, 3 + rows_of(line)));

    // The booth is run again from its start, this time with a key to end the wait, so that it can
    // return.
    device.type("x");
    EXPECT_EQ(GuardBooth(game), Location::OwnCell);
}

// Multiplied by six, the values give 0, 1.2, 2.4, 3, 4.2 and 5.9994, so each lies in a different
// sixth of the range; 0.5 is exactly on a border and 0.9999 close to the upper end.
INSTANTIATE_TEST_SUITE_P(Programmes, GuardAtHisPost,
                         ::testing::Values(Programme{0.0, "onnenpyörää."}, Programme{0.2, "vompen spelejä."},
                                           Programme{0.4, "tuhvoa."}, Programme{0.5, "tölkkeä ja lomppea."},
                                           Programme{0.7, "mustaa kyytä."}, Programme{0.9999, "credoa."}),
                         kalvenkuru::testing::named_by([](const Programme& c) {
                             return kalvenkuru::testing::case_name("r", c.r);
                         }));

TEST_F(GuardBoothTest, TheKeyThatEndsThePauseIsTypedAtTheCell) {
    device.type("\r");
    EXPECT_EQ(play(Location::GuardBooth), Location::OwnCell);
    // Enter gave the cell an empty first answer, which does nothing
    EXPECT_EQ(row(1), "Hullun koppi");
    EXPECT_TRUE(answered_with(device.last_screen(), "Mitä teet : ", ""));
}

TEST_F(GuardBoothTest, AProgrammeIsDrawnEveryTurnAlsoWithTheGuardAway) {
    game.state.toilet_bombed = 1;
    int draws = 0;
    // Counts the draws and returns 0.0, the value that goes with onnenpyörää. That word being
    // absent below shows that the draw is made but its result is not displayed.
    game.random_fraction = [&] {
        ++draws;
        return 0.0;
    };
    // The answers x, x and o make three turns, hence three draws. The second x and the o also end
    // the pause before their turn.
    device.type("x\r").type("x\r").type("o\r").type(" ");
    EXPECT_EQ(play(Location::GuardBooth), Location::GuardBooth);
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(screen().find("onnenpyörää"), std::string::npos);
}

struct BoothItem {
    const char* answer;
    // A pointer to member lets one test body read the flag that belongs to each item.
    float GameState::*slot;
    const char* entry;
    const char* message;
};

class BoothItems : public GameTest, public ::testing::WithParamInterface<BoothItem> {};

TEST_P(BoothItems, TakenOnceThenOffTheList) {
    const BoothItem& item = GetParam();
    game.state.toilet_bombed = 1;
    const std::string asked = std::string("Minkä kanssa tahdot tehdä lähempää tuttavuutta ? ") + item.answer;
    device.type(std::string("t\r") + item.answer + "\r");
    play(Location::GuardBooth);
    // The entry is still visible after the item is taken, because the list was printed before the
    // answer.
    EXPECT_NE(line_row(device.last_screen(), item.entry), 0);
    EXPECT_TRUE(answered_with(device.last_screen(), asked, item.message));
    EXPECT_EQ(game.state.*item.slot, 1);

    // The same keys on the same state: the entry is gone, its number is now an unknown answer that
    // prints nothing, and the flag stays 1.
    device.type(std::string("t\r") + item.answer + "\r");
    play(Location::GuardBooth);
    EXPECT_EQ(line_row(device.last_screen(), item.entry), 0);
    EXPECT_TRUE(answered_with(device.last_screen(), asked, ""));
    EXPECT_EQ(game.state.*item.slot, 1);
}

INSTANTIATE_TEST_SUITE_P(
    Items, BoothItems,
    ::testing::Values(
        BoothItem{"2", &GameState::has_battery, "2) Paristo",
                  "Sullot taskuusi 9V pariston. Kokeilet pariston tehoa kielelläsi ja käräytät makuelimesi."},
        BoothItem{"3", &GameState::has_truncheon, "3) Kumipamppu", "Sullot kymmenen tuuman kumipampun taskuusi."},
        BoothItem{"4", &GameState::has_key_card, "4) Magneettikortti", "Sujautat taskuusi magneettikortin."}),
    kalvenkuru::testing::named_by([](const BoothItem& c) {
        return kalvenkuru::testing::case_name("answer", c.answer);
    }));

TEST_F(GuardBoothTest, WithEverythingTakenOnlyThePhoneIsLeft) {
    game.state.toilet_bombed = 1;
    // The numbers do not move up when an item goes: 3 and 4 still work after 2 is taken. From the
    // second command on, the t also ends the pause before it.
    device.type("t\r2\r").type("t\r3\r").type("t\r4\r").type("t\r1\r");
    play(Location::GuardBooth);
    const TextScreen& s = device.last_screen();
    const int heading = line_row(s, "Tutkit koppia ja toteat : ");
    // The heading's bar is on the next row, so the phone is two rows down and the question
    // directly after it, with no gaps for the taken items.
    EXPECT_EQ(line_row(s, "1) Puhelin", heading), heading + 2);
    EXPECT_EQ(line_row(s, "Minkä kanssa tahdot tehdä lähempää tuttavuutta ? 1", heading), heading + 3);
    EXPECT_TRUE(answered_with(s, "Minkä kanssa tahdot tehdä lähempää tuttavuutta ? 1",
                              "Puhelin on liimattu pöytään kiinni, mutta käyttämistä kannattaa kokeilla."));
    EXPECT_EQ(game.state.has_battery, 1);
    EXPECT_EQ(game.state.has_truncheon, 1);
    EXPECT_EQ(game.state.has_key_card, 1);
}

struct PhoneUse {
    const char* what;
    const char* on;
    bool asks_number;
};

class BoothUse : public GameTest, public ::testing::WithParamInterface<PhoneUse> {};

TEST_P(BoothUse, OnlyTheHandOnThePhoneAsksANumberThatLeadsNowhere) {
    game.state.toilet_bombed = 1;
    // A copy taken before the run, against which the slots are compared at the end.
    const GameState before = game.state;
    device.type(std::string("k\r") + GetParam().what + "\r" + GetParam().on + "\r");
    // Typed only when the number is asked for; otherwise these keys would go to the booth's next
    // prompt.
    if (GetParam().asks_number) device.type("0401234567\r");
    EXPECT_EQ(play(Location::GuardBooth), Location::GuardBooth);
    const std::string asked = std::string("Ja mihin : ") + GetParam().on;
    if (GetParam().asks_number) {
        EXPECT_TRUE(answered_with(device.last_screen(), asked, "Anna numero : 0401234567"));
        EXPECT_TRUE(answered_with(device.last_screen(), "Anna numero : 0401234567", ""));
    } else {
        EXPECT_TRUE(answered_with(device.last_screen(), asked, ""));
    }
    for (auto slot : SLOTS) EXPECT_EQ(game.state.*slot, before.*slot);
}

// The order of the two words and the capital letter both matter: only käsi on puhelin, in lower
// case, reaches the question for a number.
INSTANTIATE_TEST_SUITE_P(Pairs, BoothUse,
                         ::testing::Values(PhoneUse{"käsi", "puhelin", true}, PhoneUse{"puhelin", "käsi", false},
                                           PhoneUse{"käsi", "Puhelin", false}),
                         kalvenkuru::testing::named_by([](const PhoneUse& c) {
                             return kalvenkuru::testing::case_name(c.what, c.on);
                         }));

// Both questions are asked and then nothing is printed, not even a refusal.
TEST_F(GuardBoothTest, NothingCanBeGivenHere) {
    game.state.toilet_bombed = 1;
    device.type("a\rpamppu\rvartija\r");
    play(Location::GuardBooth);
    EXPECT_TRUE(answered_with(device.last_screen(), "Mitä haluat antaa : pamppu", "Kenelle : vartija"));
    EXPECT_TRUE(answered_with(device.last_screen(), "Kenelle : vartija", ""));
}

}  // namespace
}  // namespace kalvenkuru::testing
