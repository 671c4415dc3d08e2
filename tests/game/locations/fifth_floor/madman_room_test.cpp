/*
 * Checks the trade in which the madman takes a cigarette and hands over a gold coin, along with
 * the room's examine and use commands. The trade depends on four state fields: the cigarette, the
 * coin, a mark that the cigarette has been given, and a coin flag that holds the coin back when it
 * is 1. The table test sets these fields directly, while the later tests reach the same states by
 * typing commands or loading a save. Handing out the coin is separate from printing the trade
 * message, so the tests check the two apart.
 */
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/state/save_file.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using MadmanRoomTest = GameTest;

constexpr const char* TRADE = "Annat miehelle sauhukkeen ja mies antaa sinulle ikionnellisena kultarahan.";

// One give command with the state around it. The coin flag has no expected value of its own
// because the command must leave it as it was.
struct Give {
    const char* name;
    float cigarette, given, coin_flag, coin;  // before
    const char* what;
    const char* to;
    bool message;
    float cigarette_after, given_after, coin_after;
};

// GoogleTest finds this overload by argument type and prints the case name in failure messages,
// where it would otherwise dump the bytes of the struct.
void PrintTo(const Give& g, std::ostream* os) { *os << g.name; }

class MadmanGive : public GameTest, public ::testing::WithParamInterface<Give> {};

TEST_P(MadmanGive, TheCigaretteForTheCoin) {
    const Give& g = GetParam();
    game.state.has_cigarette = g.cigarette;
    game.state.cigarette_given = g.given;
    game.state.madman_coin_flag = g.coin_flag;
    game.state.has_gold_coin = g.coin;
    device.type(std::string("a\r") + g.what + "\r" + g.to + "\r");
    play(Location::MadmanRoom);
    const int asked = line_row(device.last_screen(), std::string("Mitä haluat antaa ? ") + g.what);
    // The next search starts from this row, so the test stops here if the first prompt was not
    // found.
    ASSERT_NE(asked, 0);
    // The second prompt must stand on the very next row, with nothing printed between the two
    // answers.
    EXPECT_EQ(line_row(device.last_screen(), std::string("Kenelle ? ") + g.to, asked), asked + 1);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string("Kenelle ? ") + g.to, g.message ? TRADE : ""));
    // The give command keeps its first answer in the same field that the use command fills.
    EXPECT_EQ(game.state.use_what, g.what);
    EXPECT_EQ(game.state.has_cigarette, g.cigarette_after);
    EXPECT_EQ(game.state.cigarette_given, g.given_after);
    EXPECT_EQ(game.state.has_gold_coin, g.coin_after);
    // Compared with the starting value, because neither a trade nor a later give may change the
    // flag.
    EXPECT_EQ(game.state.madman_coin_flag, g.coin_flag);
}

// The names must match exactly: "mies" and "Hullu" leave the cigarette with the player. In the
// case of a second cigarette the item goes from 1 to 0 without a message, because the given mark
// is already 1 and the coin is already held.
INSTANTIATE_TEST_SUITE_P(
    Cases, MadmanGive,
    ::testing::Values(Give{"trade", 1, 0, 0, 0, "savuke", "hullu", true, 0, 1, 1},
                      Give{"without the cigarette", 0, 0, 0, 0, "savuke", "hullu", false, 0, 0, 0},
                      Give{"to the man", 1, 0, 0, 0, "savuke", "mies", false, 1, 0, 0},
                      Give{"to Hullu", 1, 0, 0, 0, "savuke", "Hullu", false, 1, 0, 0},
                      Give{"something else", 1, 0, 0, 0, "naula", "hullu", false, 1, 0, 0},
                      // after the trade every give hands the coin out again, whatever is answered
                      Give{"empty answers after the trade", 0, 1, 0, 0, "", "", false, 0, 1, 1},
                      Give{"a second cigarette after the trade", 1, 1, 0, 1, "savuke", "hullu", false, 0, 1, 1},
                      // madman_coin_flag at 1, as only a save file made elsewhere can hold
                      Give{"trade with the coin flag set", 1, 0, 1, 0, "savuke", "hullu", true, 0, 1, 0},
                      Give{"after the trade with the coin flag set", 0, 1, 1, 0, "x", "y", false, 0, 1, 0}),
    kalvenkuru::testing::named_by([](const Give& c) { return kalvenkuru::testing::case_name(c.name); }));

TEST_F(MadmanRoomTest, AfterTheTradeTheCoinIsCarriedAndTheCigaretteGone) {
    game.state.has_cigarette = 1;
    // The inventory is opened before and after the trade, so the cigarette can be seen first and
    // then missed.
    device.type("i\r").type("a\rsavuke\rhullu\r").type("i\r");
    play(Location::MadmanRoom);
    const auto& screens = device.screens();
    // The first inventory is no longer the last screen, so it is looked for among all the screens;
    // row 3 is where the first item is listed.
    bool listed_cigarette = false;
    for (const auto& s : screens)
        if (line_row(s, "savuke (merkkiä Kulvo full flavor)") == 3) listed_cigarette = true;
    EXPECT_TRUE(listed_cigarette);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    EXPECT_EQ(row(3), "kultaraha");
    // With the coin on row 3, an empty row 4 means that the cigarette has left the list.
    EXPECT_EQ(row(4), "");
}

TEST_F(MadmanRoomTest, TheTradeHappensOnce) {
    game.state.has_cigarette = 1;
    // The first trade uses up the cigarette, so the second attempt has nothing to offer and must
    // not print the message again.
    device.type("a\rsavuke\rhullu\r").type("a\rsavuke\rhullu\r");
    play(Location::MadmanRoom);
    int trades = 0;
    for (const auto& s : device.screens())
        if (line_row(s, TRADE) != 0) ++trades;
    EXPECT_EQ(trades, 1);
}

TEST_F(MadmanRoomTest, ACoinFlagLoadedFromASaveKeepsTheCoinBack) {
    GameState saved;
    saved.floor = 5;
    saved.has_cigarette = 1;
    saved.madman_coin_flag = 1;
    // The typed load depends on this file, so the test stops if writing it reports an error.
    ASSERT_EQ(write_save_file(files, "hullu", saved), std::nullopt);
    // The keys load the save by its name from the hub and then enter the madman's room with 6. The
    // fields set in the saved copy therefore reach the game through the file and not by direct
    // assignment.
    device.type("9\r2\rhullu\r").type(" ").type("6\ra\rsavuke\rhullu\r").type("i\r");
    EXPECT_EQ(play(Location::FifthFloorHub), Location::MadmanRoom);
    bool traded = false;
    for (const auto& s : device.screens())
        if (answered_with(s, "Kenelle ? hullu", TRADE)) traded = true;
    EXPECT_TRUE(traded);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    // Row 3 would hold the first item. The message was shown and the cigarette went, yet the flag
    // of 1 kept the coin from being handed over.
    EXPECT_TRUE(row_is_empty(device.last_screen(), 3)) << "neither the cigarette nor a coin";
    EXPECT_EQ(game.state.cigarette_given, 1);
    EXPECT_EQ(game.state.madman_coin_flag, 1);
}

struct Look {
    const char* answer;
    const char* response;
};

class MadmanExamine : public GameTest, public ::testing::WithParamInterface<Look> {};

TEST_P(MadmanExamine, RemarksOnly) {
    device.type(std::string("t\r") + GetParam().answer + "\r");
    play(Location::MadmanRoom);
    const TextScreen& s = device.last_screen();
    // The entries are searched from the heading downwards, so the same words higher up on the
    // screen cannot match.
    const int heading = line_row(s, "Vilkuilet ympärillesi ja näet : ");
    int row = heading + 2;
    for (const char* entry : {"1) Hullu", "2) Seinä", "3) Lattia", "4) Katto"})
        EXPECT_EQ(line_row(s, entry, heading), row++);
    EXPECT_TRUE(
        answered_with(s, std::string("Mitä haluat tutkia lähemmin ? ") + GetParam().answer, GetParam().response));
}

// Answer 5 lies just past the four entries and must print nothing.
INSTANTIATE_TEST_SUITE_P(
    Answers, MadmanExamine,
    ::testing::Values(Look{"1",
                           "Tämä mies on selvästikin lääkityksensä ansainnut. Yrität tunkea miehen taskuusi, mutta "
                           "epäonnistut."},
                      Look{"2", "Tämä seinä on extra-pehmustettu."}, Look{"3", "Tämä lattia on extra-pehmustettu."},
                      Look{"4", "Tämä katto on extra-pehmustettu."}, Look{"5", ""}),
    kalvenkuru::testing::named_by([](const Look& c) { return kalvenkuru::testing::case_name("answer", c.answer); }));

TEST_F(MadmanRoomTest, UseHasOnlyTheCombineStep) {
    game.state.has_cigarette = 1;
    // The same two words that make the trade under the give command must do nothing under the use
    // command.
    device.type("k\rsavuke\rhullu\r");
    play(Location::MadmanRoom);
    EXPECT_TRUE(answered_with(device.last_screen(), "Mihin ? hullu", ""));
    EXPECT_EQ(game.state.has_cigarette, 1);
    EXPECT_EQ(game.state.cigarette_given, 0);

    // Tape and fertilizer still combine in this room. The new items are added to the state left by
    // the first half of the test.
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    device.type("k\rteippi\rlannoite\r");
    play(Location::MadmanRoom);
    EXPECT_EQ(game.state.has_bomb, 1);
}

}  // namespace
}  // namespace kalvenkuru::testing
