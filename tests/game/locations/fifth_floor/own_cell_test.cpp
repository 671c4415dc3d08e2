/*
 * Covers the locked cell, where the player tears a nail out of the wall with a bare hand and picks
 * the lock with it. Tests that stay in the room use play(), which returns the cell itself when the
 * keys run out. Tests of the way out call OwnCell directly, so that the wait for a key shows up as
 * a ProgramEnd exception and the hub as the return value.
 */
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using OwnCellTest = GameTest;

// The nail is the one item these cases depend on, so it is given both before and after the
// command.
struct CellUse {
    const char* what;
    const char* on;
    float nail_before;
    const char* message;
    float nail_after;
};

class OwnCellUse : public GameTest, public ::testing::WithParamInterface<CellUse> {};

TEST_P(OwnCellUse, OnlyTheHandOnTheWallAndTheNailOnTheLockDoAnything) {
    const CellUse& c = GetParam();
    game.state.has_nail = c.nail_before;
    device.type(std::string("k\r") + c.what + "\r" + c.on + "\r");
    // None of the pairs in this table opens the door; the pair that does has its own tests.
    EXPECT_EQ(play(Location::OwnCell), Location::OwnCell);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string("Mihin käytät : ") + c.on, c.message));
    EXPECT_EQ(game.state.has_nail, c.nail_after);
}

// The order of the two words and their case both count: the wall used on the hand, or "Käsi" with
// a capital, finds nothing. The nail on the lock must also be carried, or it prints no message.
INSTANTIATE_TEST_SUITE_P(Pairs, OwnCellUse,
                         ::testing::Values(CellUse{"käsi", "seinä", 0, "Revit seinän auki ja löydät naulan.", 1},
                                           CellUse{"käsi", "seinä", 1, "", 1},  // a second time: silent, the nail stays
                                           CellUse{"seinä", "käsi", 0, "", 0}, CellUse{"Käsi", "seinä", 0, "", 0},
                                           CellUse{"naula", "lukko", 0, "", 0},  // no nail, no way out
                                           CellUse{"lukko", "naula", 1, "", 1}),
                         kalvenkuru::testing::named_by([](const CellUse& c) {
                             return kalvenkuru::testing::case_name(c.what, c.on, "nail", c.nail_before);
                         }));

TEST_F(OwnCellTest, TheNailPicksTheLockAfterAKeyWait) {
    game.state.has_nail = 1;  // kept from an earlier capture: out on the first turn
    device.type("k\rnaula\rlukko\r");
    // The keys end right after the lock is picked, so the room runs out of input while it waits.
    // Without that wait it would return the hub here.
    EXPECT_THROW(OwnCell(game), ProgramEnd) << "the message waits for a key before the hub";
    EXPECT_TRUE(answered_with(device.last_screen(), "Mihin käytät : lukko",
                              "Tiirikoit naulalla lukon auki ja poistut tyrmästä."));

    // The nail is still carried after the interrupted run, so the same command works again, and
    // the added space ends the wait.
    device.type("k\rnaula\rlukko\r").type(" ");
    EXPECT_EQ(OwnCell(game), Location::FifthFloorHub);
}

TEST_F(OwnCellTest, WallThenLockFromAnEmptyPocket) {
    device.type("k\rkäsi\rseinä\r").type("k\rnaula\rlukko\r").type("x");
    EXPECT_EQ(OwnCell(game), Location::FifthFloorHub);
    // Picking the lock does not use up the nail found a moment earlier.
    EXPECT_EQ(game.state.has_nail, 1);
}

TEST_F(OwnCellTest, BackOnlySaysTheDoorIsLocked) {
    // The second p brings the same message up again, so the last screen also shows whether the
    // room was redrawn in between.
    device.type("p\r").type("p\r");
    EXPECT_EQ(play(Location::OwnCell), Location::OwnCell);
    EXPECT_EQ(screen_row(device.screens()[0], 1), "Hullun koppi");
    EXPECT_TRUE(answered_with(device.last_screen(), "Mitä teet : p", "Ovi on lukossa."));
    EXPECT_EQ(row(1), "Hullun koppi");  // drawn again after the key
}

struct Look {
    const char* answer;
    const char* response;
};

class OwnCellExamine : public GameTest, public ::testing::WithParamInterface<Look> {};

TEST_P(OwnCellExamine, LockAndWall) {
    device.type(std::string("t\r") + GetParam().answer + "\r");
    play(Location::OwnCell);
    const TextScreen& s = device.last_screen();
    const int heading = line_row(s, "Tutkit huonettasi ja huomaat : ");
    // The entry rows are counted from the heading, so a missing heading stops the test before
    // those checks.
    ASSERT_NE(heading, 0);
    EXPECT_EQ(line_row(s, "1) Lukko", heading), heading + 2);
    EXPECT_EQ(line_row(s, "2) Seinä", heading), heading + 3);
    EXPECT_TRUE(
        answered_with(s, std::string("Mitä haluat tutkia lähemmin ? ") + GetParam().answer, GetParam().response));
}

// Typing the entry's name, "lukko", gets no remark; the number is what counts.
INSTANTIATE_TEST_SUITE_P(Answers, OwnCellExamine,
                         ::testing::Values(Look{"1", "Lukko on jämptiä roroz-laatua."},
                                           Look{"2", "Seinä on todellakin pehmeä."}, Look{"3", ""}, Look{"lukko", ""}),
                         kalvenkuru::testing::named_by([](const Look& c) {
                             return kalvenkuru::testing::case_name(c.answer);
                         }));

}  // namespace
}  // namespace kalvenkuru::testing
