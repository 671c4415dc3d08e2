#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "game/locations/basement/basement.hpp"
#include "game/locations/fifth_floor/keypad_code.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using BasementHubTest = GameTest;

TEST_F(BasementHubTest, DrawsTheHubAndMarksTheFloor) {
    game.state.floor = 5;
    device.type("x\r");
    play(Location::BasementHub);
    const TextScreen& s = device.screens().front();
    EXPECT_EQ(screen_row(s, 1), "             Kalvenkuru");
    EXPECT_EQ(s.at(1, 14).colour, 7);
    EXPECT_EQ(screen_row(s, 2), "             " + run_of("▀", 10));
    EXPECT_EQ(s.at(2, 14).colour, 4);
    EXPECT_EQ(s.at(2, 23).colour, 4);
    EXPECT_EQ(screen_row(s, 3), "Kellarikerros");
    EXPECT_EQ(screen_row(s, 4), run_of("▀", 13));
    EXPECT_EQ(s.at(4, 1).colour, 1);
    EXPECT_EQ(screen_row(s, 5), "");
    EXPECT_EQ(screen_row(s, 6), "Olet nyt kerroksessa, joka vaikuttaa kellarilta. Nenääsi kantautuu mädäntyneen i");
    EXPECT_EQ(screen_row(s, 7), "hmisen haju, mutta skarppaat ja päätät tutkia paikkoja.");
    EXPECT_EQ(s.at(7, 57).character, ' ');  // the description's trailing blank
    EXPECT_EQ(screen_row(s, 8), "");
    EXPECT_EQ(screen_row(s, 9), "Minne haluat mennä ?");
    EXPECT_EQ(s.at(9, 1).colour, 7);
    EXPECT_EQ(screen_row(s, 10), run_of("▀", 20));
    EXPECT_EQ(s.at(10, 20).colour, 1);
    const char* menu[] = {" 1) Noidan luola (aivan oikein)",
                          " 2) Pohjaton kaivo",
                          " 3) Kahvila",
                          " 4) Vankityrmä",
                          " 5) Excalibur-luola",
                          " 6) Hissi",
                          " 7) *MENU*"};
    for (int i = 0; i < 7; ++i) EXPECT_EQ(screen_row(s, 11 + i), menu[i]);
    // grey again after the blue run, for the menu and the prompt
    EXPECT_EQ(s.at(11, 2).colour, 7);
    EXPECT_EQ(s.at(19, 2).colour, 7);
    EXPECT_EQ(screen_row(s, 18), "");
    EXPECT_EQ(screen_row(s, 19), " >");
    EXPECT_EQ(s.cursor_row, 19);
    EXPECT_EQ(s.cursor_column, 4);
    EXPECT_EQ(game.state.floor, 1);
    EXPECT_EQ(game.state.elevator_unlocked, 1);
}

struct Choice {
    const char* typed;
    Location goes_to;
};

class BasementHubChoices : public GameTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(BasementHubChoices, AnswerLeadsToItsPlace) {
    device.type(GetParam().typed);
    EXPECT_EQ(BasementHub(game), GetParam().goes_to);
}

INSTANTIATE_TEST_SUITE_P(
    Doors, BasementHubChoices,
    ::testing::Values(Choice{"1\r", Location::WitchCave}, Choice{"2\r", Location::BottomlessWell},
                      Choice{"4\r", Location::Dungeon}, Choice{"5\r", Location::ExcaliburCave},
                      Choice{"  4  \r", Location::Dungeon},
                      // unknown answers: a key, a redraw, and the next answer counts
                      Choice{"8\r5\r", Location::ExcaliburCave}, Choice{"01\r1\r", Location::WitchCave},
                      Choice{"\r2\r", Location::BottomlessWell}),
    kalvenkuru::testing::named_by([](const Choice& c) { return kalvenkuru::testing::case_name(c.typed); }));

TEST_F(BasementHubTest, UnknownAnswerPrintsNothingThenRedraws) {
    device.type("8\r");
    play(Location::BasementHub);
    EXPECT_EQ(row(19), " > 8");
    EXPECT_EQ(row(20), "");
    EXPECT_EQ(device.last_screen().cursor_row, 20);
    // the key that ends the pause is already typed at the redrawn prompt
    device.type("8\r").type("x");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "             Kalvenkuru");
    EXPECT_EQ(row(19), " > x");
}

TEST_F(BasementHubTest, MenuWithoutAnActionComesBackAfterAKey) {
    device.type("7\rx\r");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "Menu");
    EXPECT_EQ(row(9), ">>> x");
    device.type("7\rx\r").type(" ");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "             Kalvenkuru");
    EXPECT_EQ(game.state.floor, 1);
}

TEST_F(BasementHubTest, MenuInventoryStaysOnScreenDuringTheHubsWait) {
    game.state.has_excalibur = 1;
    device.type("7\r5\r");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    EXPECT_EQ(row(3), "excalibur, miekkojen miekka");
}

TEST_F(BasementHubTest, MenuQuitEndsTheGame) {
    device.type("7\r6\r");
    EXPECT_EQ(BasementHub(game), Location::End);
}

TEST_F(BasementHubTest, WrongCodeLeavesTheKeypadOnScreenUntilAKey) {
    device.type("6\r1111");
    play(Location::BasementHub);
    // the hub's wait shows the keypad with its last digit lit
    EXPECT_EQ(row(2), " ╔═╦═╦═╗");
    EXPECT_EQ(cell(7, 3).colour, 4);
    // then the hub again, still in the basement
    device.type("6\r1111").type(" ");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "             Kalvenkuru");
    EXPECT_EQ(game.state.floor, 1);
}

TEST_F(BasementHubTest, RightCodeGoesUpAndTheElevatorStaysUnlocked) {
    device.type("6\r").type(std::string(keypad_code));
    EXPECT_EQ(BasementHub(game), Location::FifthFloorHub);
    EXPECT_EQ(game.state.elevator_unlocked, 1);
}

class BasementSaveTest : public GameTest {
protected:
    std::string name = "kellari";
};

TEST_F(BasementSaveTest, SavedAtTheBasementResumesThereFromTheFifthFloor) {
    game.state.has_excalibur = 1;
    game.state.witch_rewarded = 1;
    game.state.has_clock = 1;
    device.type("7\r1\r" + name + "\r").type(" ");
    EXPECT_EQ(BasementHub(game), Location::BasementHub);

    const std::vector<unsigned char> bytes = files.files[name];
    ASSERT_EQ(bytes.size(), 4100u);
    const std::vector<unsigned char> one = {0x00, 0x00, 0x80, 0x3F};
    EXPECT_EQ(std::vector<unsigned char>(bytes.begin() + 3328, bytes.begin() + 3332), one);  // floor 1

    // a new game on the fifth floor loads it and goes on in the basement
    game.state = GameState{};
    device.type("9\r2\r" + name + "\r").type(" ").type("i\r");
    EXPECT_EQ(play(Location::FifthFloorHub), Location::BasementHub);
    EXPECT_EQ(game.state.floor, 1);
    EXPECT_EQ(game.state.has_excalibur, 1);
    EXPECT_EQ(game.state.witch_rewarded, 1);
    EXPECT_EQ(game.state.has_clock, 1);
    EXPECT_EQ(row(3), "Kellarikerros");
    EXPECT_EQ(row(19), " > i");
}

}  // namespace
}  // namespace kalvenkuru::testing
