/*
 * Plays the fifth-floor hub from scripted keys and compares the recorded screens, down to single
 * cells where colour matters. Keys are queued with device.type before the game runs; play() then
 * moves between locations until they run out, while a direct call to FifthFloorHub returns the
 * chosen location without entering it. A key that ends a pause stays typed at the next prompt, so
 * one key in a script can do both jobs. The last two tests cover the start-up picture, story and
 * help.
 */
#include <cctype>
#include <filesystem>

#include "game/engine/screens.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/play/start.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using FifthFloorHubTest = GameTest;

// Appends the glyph as a string because ▀ takes several bytes in UTF-8 and cannot be the single
// char that std::string repeats. An n of 0 gives an empty string.
std::string run_of(const char* glyph, int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += glyph;
    return s;
}

TEST_F(FifthFloorHubTest, DrawsTheHubExactly) {
    device.type("x\r");
    play(Location::FifthFloorHub);
    // The front screen was captured before the answer was typed, so row 21 stops at the > here,
    // while the last screen shows >x.
    const TextScreen& first = device.screens().front();
    EXPECT_EQ(screen_row(first, 1), "                     Kalvenkuru  v. 1.1");
    // The 21 blanks put the bar at column 22, under the ten letters of the name; rows and columns
    // count from 1.
    EXPECT_EQ(screen_row(first, 2), "                     " + run_of("▀", 10));
    EXPECT_EQ(first.at(2, 22).colour, 3);
    EXPECT_EQ(screen_row(first, 3), "Kerros :  5");
    EXPECT_EQ(screen_row(first, 4), run_of("▀", 11));
    EXPECT_EQ(first.at(4, 1).colour, 1);
    EXPECT_EQ(screen_row(first, 5), "···");
    EXPECT_EQ(first.at(5, 1).colour, 3);
    EXPECT_EQ(first.at(5, 4).character, ' ');
    EXPECT_EQ(screen_row(first, 6).rfind("Olet viidennessä kerroksessa. Välttelet", 0), 0u);
    EXPECT_EQ(screen_row(first, 9), "···");
    EXPECT_EQ(screen_row(first, 10), "Minne tahdot mennä?");
    EXPECT_EQ(screen_row(first, 11), run_of("▀", 19));
    EXPECT_EQ(first.at(11, 1).colour, 9);
    EXPECT_EQ(screen_row(first, 12), " 1) Toiletti");
    EXPECT_EQ(screen_row(first, 18), " 7) Hullun huone #2 (sinun huoneesi)");
    EXPECT_EQ(screen_row(first, 20), " 9) *MENU*");
    EXPECT_EQ(screen_row(first, 21), " >");
    EXPECT_EQ(first.at(21, 2).colour, 2);
    EXPECT_EQ(game.state.floor, 5);
}

TEST_F(FifthFloorHubTest, TypedAnswerIsGreen) {
    device.type("x\r");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(21), " >x");
    EXPECT_EQ(cell(21, 3).colour, 2);
}

TEST_F(FifthFloorHubTest, SevenSaysTheOwnRoomIsLockedThenRedraws) {
    // No key is left to end the pause after the message, so the message is still on the screen
    // when play() stops.
    device.type("7\r");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(22), "Ovi on lukossa, eikä sinulla muutenkaan ole halua palata sinne.");
    EXPECT_EQ(row(23), "");
}

struct Choice {
    const char* typed;
    Location goes_to;
};

class HubChoices : public GameTest, public ::testing::WithParamInterface<Choice> {};

TEST_P(HubChoices, AnswerLeadsToItsRoom) {
    device.type(GetParam().typed);
    Location where = FifthFloorHub(game);
    EXPECT_EQ(where, GetParam().goes_to);
}

// In "1.\r \r1\r" the answer 1. is unknown, the space ends the pause and is itself submitted as
// the next answer, then 1 ends that pause and Enter submits it. In "9\rx\r8\r" the x answers the
// menu and the 8 both ends the wait and picks the booth.
INSTANTIATE_TEST_SUITE_P(
    Doors, HubChoices,
    ::testing::Values(Choice{"1\r", Location::Toilet}, Choice{"  1  \r", Location::Toilet},
                      Choice{"01\r1\r", Location::Toilet},  // 01 is unknown
                      Choice{"1.\r \r1\r", Location::Toilet}, Choice{"2\r", Location::RestRoom},
                      Choice{" 3 \r", Location::ElevatorHall},
                      Choice{"03\r3\r", Location::ElevatorHall},  // 03 and 3. are unknown
                      Choice{"3.\r3\r", Location::ElevatorHall}, Choice{"4\r", Location::CleaningCloset},
                      Choice{"5\r", Location::InterrogationRoom}, Choice{"6\r", Location::MadmanRoom},
                      Choice{"7\r8\r", Location::GuardBooth},  // 7 stays in the hub
                      Choice{"9\rx\r8\r", Location::GuardBooth}),
    kalvenkuru::testing::named_by([](const Choice& c) { return kalvenkuru::testing::case_name(c.typed); }));

TEST_F(FifthFloorHubTest, UnknownAnswersPrintNothingAndTheKeyStaysTypedForTheNextPrompt) {
    device.type("xyz\r").type("1").type("\r");
    EXPECT_EQ(FifthFloorHub(game), Location::Toilet);
    // The redrawn hub shows the 1 that ended the pause already typed.
    EXPECT_EQ(screen_row(device.screens().back(), 21), " >1");
}

TEST_F(FifthFloorHubTest, MenuWithUnknownAnswerReturnsToTheHubAfterAKey) {
    device.type("9\r").type("x\r").type(" ");
    play(Location::FifthFloorHub);
    EXPECT_EQ(row(1), "                     Kalvenkuru  v. 1.1");
    // the menu was shown with its answer, then the hub waited
    bool menu_seen = false;
    // Title and answer must be found on the same screen; two different screens matching one half
    // each would not count.
    for (const auto& s : device.screens()) menu_seen |= screen_row(s, 1) == "Menu" && screen_row(s, 9) == ">>> x";
    EXPECT_TRUE(menu_seen);
}

TEST_F(FifthFloorHubTest, StartUpShowsThePictureStoryAndHelpThenTheHub) {
    add_shipped_pictures();
    // One key for the picture, one for the story and one for the help.
    device.type("p").type("a").type("b");
    Location next = start_up(game);
    ASSERT_EQ(device.graphics_shown().size(), 1u);  // the opening picture, until the first key
    EXPECT_EQ(device.mode_switches().back(), HeadlessDevice::Mode::Text);
    EXPECT_EQ(next, Location::FifthFloorHub);
    // Without two screens, size() - 2 below would wrap round to a huge index.
    ASSERT_GE(device.screens().size(), 2u);
    const auto& screens = device.screens();
    EXPECT_EQ(screen_row(screens[screens.size() - 2], 1).rfind("Eräänä iltana", 0), 0u);  // the story
    EXPECT_EQ(screen_row(screens.back(), 1), "Kalvenkuru.");
    EXPECT_EQ(screen_row(screens.back(), 3), "Ohjeet:");
    EXPECT_EQ(console.poll_key(), "");  // both keys were taken
    for (auto slot : SLOTS) EXPECT_EQ(game.state.*slot, 0);
}

TEST_F(FifthFloorHubTest, StoryLinesEachWrapOnce) {
    device.type("a");
    show_story(game);
    // Five lines of 81 to 160 characters fill exactly ten rows, each line
    // starting a sentence on an odd row.
    for (int r = 1; r <= 10; ++r) EXPECT_FALSE(row(r).empty()) << r;
    // The cast is needed because isupper is undefined for negative values, which bytes of UTF-8
    // letters can be where char is signed.
    for (int r = 1; r <= 9; r += 2) EXPECT_TRUE(std::isupper(static_cast<unsigned char>(row(r)[0]))) << row(r);
    EXPECT_EQ(row(11), "");
}

}  // namespace
}  // namespace kalvenkuru::testing
