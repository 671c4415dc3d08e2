#include <fstream>
#include <utility>

#include "game/engine/screens.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/state/save_file.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using GameMenuTest = GameTest;

TEST_F(GameMenuTest, ShowsItsChoices) {
    device.type("x\r");
    EXPECT_EQ(GameMenu(game), std::nullopt);
    EXPECT_EQ(
        screen_text(console.screen()),
        "Menu\n▀▀▀▀\n 1) Save\n 2) Load\n 3) Ohje\n 4) Tarina\n 5) Inventaario\n 6) QUIT (suositellaan)\n>>> x\n");
}

TEST_F(GameMenuTest, QuitEndsAtOnce) {
    device.type("9\r6\r");
    EXPECT_EQ(FifthFloorHub(game), Location::End);
    EXPECT_EQ(device.events_left(), 0u);
}

TEST_F(GameMenuTest, HelpAndStoryStayDuringTheHubsWait) {
    const std::pair<const char*, const char*> pages[] = {{"3", "Kalvenkuru."}, {"4", "Eräänä iltana"}};
    for (const auto& [choice, first_row] : pages) {
        device.type(std::string("9\r") + choice + "\r").type("a");
        play(Location::FifthFloorHub);
        EXPECT_EQ(row(1).rfind(first_row, 0), 0u) << choice;  // after one key the page is still shown
        device.type(std::string("9\r") + choice + "\r").type("a").type("b");
        play(Location::FifthFloorHub);
        EXPECT_EQ(row(1), "                     Kalvenkuru  v. 1.1") << choice;
        EXPECT_EQ(row(21), " >b") << choice;  // the second key is typed at the hub's prompt
    }
}

TEST_F(GameMenuTest, EmptyAnswerReturnsToTheHubAfterItsWait) {
    device.type("9\r\r");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(1), "Menu");  // the hub's wait holds the menu on the screen
    EXPECT_EQ(row(9), ">>>");
    device.type("9\r\r").type("x");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(21), " >x");
}

TEST_F(GameMenuTest, InventoryStaysUntilTheHubsKeyWait) {
    game.state.has_mirror = 1;
    device.type("9\r5\r");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    EXPECT_EQ(row(3), "peili");
}

TEST_F(GameMenuTest, SaveWritesTheFileAndResumesAtTheHub) {
    game.state.has_nail = 1;
    device.type("9\r1\r\r   \rtallennus\r").type("k");
    EXPECT_EQ(FifthFloorHub(game), Location::FifthFloorHub);
    EXPECT_EQ(row(1), "TALLENNUSMEKANISMINPOIKANEN");
    EXPECT_EQ(row(2), std::string("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"));
    EXPECT_EQ(row(3), "SHAVE GAME NIMI (ei päätteitä):");
    EXPECT_EQ(row(4), "Anna joku nimi!");
    EXPECT_EQ(row(6), "Anna joku nimi!");
    EXPECT_EQ(row(7), "SHAVE GAME NIMI (ei päätteitä): tallennus");
    EXPECT_EQ(row(8), "Sheivaus suoritettu...<PAINA NAPPIA>");
    GameState saved;
    ASSERT_EQ(read_save_file(files, "tallennus", saved), std::nullopt);
    EXPECT_EQ(saved.has_nail, 1);
    EXPECT_EQ(saved.floor, 5);
    EXPECT_EQ(console.poll_key(), "");  // the key was taken
}

TEST_F(GameMenuTest, LoadReplacesTheSlotsAndGoesToTheSavedFloor) {
    GameState saved;
    saved.floor = 1;
    saved.has_excalibur = 1;
    ASSERT_EQ(write_save_file(files, "kellari", saved), std::nullopt);
    game.state.has_nail = 1;
    game.state.use_what = "käsi";
    device.type("9\r2\rkellari\r").type(" ");
    EXPECT_EQ(FifthFloorHub(game), Location::BasementHub);
    EXPECT_EQ(row(4), "Loudaus suoritettu...<PAINA NAPPIA>");
    EXPECT_EQ(game.state.has_excalibur, 1);
    EXPECT_EQ(game.state.has_nail, 0);
    EXPECT_EQ(game.state.use_what, "käsi");
}

TEST_F(GameMenuTest, LoadOfAFileWithoutAFloorStaysAtThisHubAfterItsWait) {
    files.files["ilman"] = std::vector<std::uint8_t>(100, 0);
    game.state.has_nail = 1;
    device.type("9\r2\rilman\r").type("a").type("b");
    play(Location::FifthFloorHub);
    EXPECT_EQ(game.state.has_nail, 0);
    EXPECT_EQ(game.state.floor, 5);  // the hub drew itself again
    EXPECT_EQ(row(21), " >b");
}

TEST_F(GameMenuTest, LoadingAMissingNameChangesNothingAndCreatesNoFile) {
    game.state.has_nail = 1;
    game.state.floor = 5;
    device.type("9\r2\reiole\r").type("z");
    EXPECT_EQ(FifthFloorHub(game), Location::FifthFloorHub);
    EXPECT_EQ(row(3), "LOAD GAME NIMI (ei päätteitä): eiole");
    EXPECT_EQ(row(4), "File not found");
    EXPECT_EQ(row(5), "");
    EXPECT_EQ(game.state.has_nail, 1);
    EXPECT_FALSE(files.is_file("eiole"));
    EXPECT_EQ(console.poll_key(), "");
}

TEST_F(GameMenuTest, FailedSaveKeepsTheGameGoing) {
    game.state.has_nail = 1;
    device.type("9\r1\rpuuttuva/kansio/peli\r").type("z").type("1\r");
    EXPECT_EQ(FifthFloorHub(game), Location::FifthFloorHub);
    EXPECT_EQ(row(4), "Path not found");
    EXPECT_EQ(game.state.has_nail, 1);
}

TEST_F(GameMenuTest, NameWithACommaIsTypedAgain) {
    device.type("9\r1\ra,b\rc\r").type(" ");
    EXPECT_EQ(FifthFloorHub(game), Location::FifthFloorHub);
    EXPECT_EQ(row(4), "Redo from start");
    EXPECT_TRUE(files.is_file("c"));
}

}  // namespace
}  // namespace kalvenkuru::testing
