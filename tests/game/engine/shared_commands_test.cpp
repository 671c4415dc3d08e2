#include "game/engine/shared_commands.hpp"

#include <string>
#include <utility>

#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using SharedCommandsTest = GameTest;

TEST_F(SharedCommandsTest, InventoryListsExactlyTheHeldItemsInOrder) {
    list_inventory(game);
    EXPECT_EQ(screen_text(console.screen()),
              "Tavarat jotka omistat :\n" + std::string("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀") + "\n");

    game.state.has_excalibur = 1;
    game.state.has_nail = 1;
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    game.state.has_doll_head = 1;
    game.state.has_mirror = 0.5f;  // neither held nor absent: not listed
    game.state.has_bomb = 2;
    list_inventory(game);
    EXPECT_EQ(screen_text(console.screen()),
              "Tavarat jotka omistat :\n"
              "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀\n"
              "naula\n"
              "lannoite  (huom. Vikkeri-ainesosa)\n"
              "teippi  (huom. Vikkeri-ainesosa)\n"
              "nuken pää\n"
              "excalibur, miekkojen miekka\n");
}

// What the player sees of the inventory as they play: what they pick up is
// listed, in the listing's order whatever order it was picked up in, and what
// they use up is no longer listed.
TEST_F(SharedCommandsTest, InventoryFollowsWhatThePlayerPicksUpAndUses) {
    auto inventory_seen = [&] {
        const std::string all = all_screens(device);
        const std::size_t at = all.rfind("Tavarat jotka omistat");
        return at == std::string::npos ? std::string() : all.substr(at, all.find('\f', at) - at);
    };
    // The closet: acid, tape and fertiliser, in that order.
    device.type("4\r").type("t\r4\r ").type("t\r5\r ").type("t\r1\r ").type("i\r ");
    play(Location::FifthFloorHub);
    EXPECT_TRUE(contains(inventory_seen(), "lannoite  (huom. Vikkeri-ainesosa)"));
    EXPECT_LT(inventory_seen().find("lannoite"), inventory_seen().find("teippi  (huom. Vikkeri-ainesosa)"));
    EXPECT_LT(inventory_seen().find("teippi"), inventory_seen().find("rikkihappo"));
    EXPECT_FALSE(contains(inventory_seen(), "pommi"));

    // The bomb made of the tape and the fertiliser takes their place.
    device.type("k\rteippi\rlannoite\r ").type("i\r ");
    play(Location::CleaningCloset);
    EXPECT_TRUE(contains(inventory_seen(), "pommi")) << inventory_seen();
    EXPECT_TRUE(contains(inventory_seen(), "rikkihappo"));
    EXPECT_FALSE(contains(inventory_seen(), "teippi"));
    EXPECT_FALSE(contains(inventory_seen(), "lannoite"));
}

struct Combine {
    const char* what;
    const char* on;
    float tape, fertilizer, bomb, bombed;
    bool message;
    float tape_after, fertilizer_after, bomb_after;
};

class CombineStep : public GameTest, public ::testing::WithParamInterface<Combine> {};

TEST_P(CombineStep, MakesTheBombInEitherOrderAndClearsLeftovers) {
    const Combine& c = GetParam();
    GameState& s = game.state;
    s.use_what = c.what;
    s.use_on = c.on;
    s.has_tape = c.tape;
    s.has_fertilizer = c.fertilizer;
    s.has_bomb = c.bomb;
    s.toilet_bombed = c.bombed;
    combine_step(game);
    const std::string shown = screen_text(console.screen());
    EXPECT_EQ(shown.find("nyt sinulla on pommi.") != std::string::npos, c.message) << shown;
    EXPECT_EQ(shown.find("pommi.") == shown.rfind("pommi."), true);  // once at most
    EXPECT_EQ(s.has_tape, c.tape_after);
    EXPECT_EQ(s.has_fertilizer, c.fertilizer_after);
    EXPECT_EQ(s.has_bomb, c.bomb_after);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, CombineStep,
    ::testing::Values(Combine{"teippi", "lannoite", 1, 1, 0, 0, true, 0, 0, 1},
                      Combine{"lannoite", "teippi", 1, 1, 0, 0, true, 0, 0, 1},
                      Combine{"teippi", "lannoite", 1, 0, 0, 0, false, 1, 0, 0},  // only the tape
                      Combine{"Teippi", "lannoite", 1, 1, 0, 0, false, 1, 1, 0},  // exact words only
                      Combine{"käsi", "seinä", 1, 1, 1, 0, false, 0, 0, 1},       // bomb held: leftovers go
                      Combine{"käsi", "seinä", 1, 1, 0, 1, false, 0, 0, 0},       // after the blast too
                      Combine{"teippi", "lannoite", 1, 1, 0, 1, true, 0, 0, 1}),
    kalvenkuru::testing::named_by([](const Combine& c) {
        return kalvenkuru::testing::case_name(c.what, c.on, "tape", c.tape, "fertilizer", c.fertilizer, "bomb", c.bomb,
                                              "bombed", c.bombed);
    }));  // picked up anew

TEST_F(SharedCommandsTest, GuideIsReadByItsFullNameOrByTheShortOneWhenHeld) {
    const std::string guide_start = "Kirjassa on vain yksi lause";
    struct Case {
        const char* typed;
        float has_guide;
        bool shown;
    } cases[] = {{"aikakoneen rakennusopas\r", 0, true},
                 {"rakennusopas\r", 0, false},
                 {"rakennusopas\r", 1, true},
                 {"opas\r", 1, false}};
    for (const auto& c : cases) {
        console.clear_screen();
        game.state.has_guide = c.has_guide;
        device.type(c.typed);
        read_command(game);
        const std::string shown = screen_text(console.screen());
        EXPECT_EQ(shown.find(guide_start) != std::string::npos, c.shown) << c.typed;
        if (c.shown) {
            EXPECT_NE(shown.find("hde\naikajatkumokierteeseen kytkettyyn getkiradioon ja matkusta ajassa.\n"),
                      std::string::npos);
        }
    }
}

TEST_F(SharedCommandsTest, HelpInARoomTakesTwoKeysBeforeTheRoomIsDrawnAgain) {
    device.type("o\r").type("a");
    play(Location::Toilet);
    EXPECT_EQ(row(1), "Kalvenkuru.");  // the help page stays during the room's wait
    device.type("o\r").type("a").type("b");
    play(Location::Toilet);
    EXPECT_EQ(row(1), "WC");
    EXPECT_EQ(row(9), "Mitä haluat tehdä? b");
}

TEST_F(SharedCommandsTest, KeyEndingTheRoomsWaitIsTypedAtTheNextPrompt) {
    device.type("x\r").type("i").type("\r");
    play(Location::Toilet);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
}

}  // namespace
}  // namespace kalvenkuru::testing
