/*
 * Tests the toilet: its drawn layout, the wall whose texts change with each reading, the paper and
 * mirror that can be taken, and the bomb used on the bowl. Layout checks name exact rows and
 * columns, counted from 1, so a change in the room's text moves many expected values. The wall
 * keeps its place during a visit and draws a new one on entry. Several tests call play() more than
 * once, and the items and the blast carry over from one call to the next.
 */
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/locations/fifth_floor/keypad_code.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using ToiletTest = GameTest;

// The row that follows the wall's heading and its underline.
std::string wall_text(const TextScreen& screen) {
    // The limit keeps r + 2 on the screen: the highest r is SCREEN_ROWS - 2, whose text is on the
    // last row.
    for (int r = 1; r < SCREEN_ROWS - 1; ++r) {
        if (screen_row(screen, r) == "Seinällä lukee :") return screen_row(screen, r + 2);
    }
    // An empty result marks a screen without the wall text, and the callers skip such screens.
    return {};
}

TEST_F(ToiletTest, DrawsTheRoom) {
    device.type("\r");
    play(Location::Toilet);
    // The first screen is used because it shows the room before the empty command is answered.
    const TextScreen& s = device.screens().front();
    EXPECT_EQ(screen_row(s, 1), "WC");
    EXPECT_EQ(screen_row(s, 2), "▀▀");
    EXPECT_EQ(s.at(2, 1).colour, 1);
    // Searching backwards from position 0 can match only at the start, so this tests how the row
    // begins.
    EXPECT_EQ(screen_row(s, 3).rfind("Paikannat hajunlähteen ja astut", 0), 0u);
    // the long paragraph wraps over four rows, then its last sentence again
    EXPECT_EQ(screen_row(s, 7), "Käsipyyhepaperit ovat olleet loppu paperin keksimisestä asti.");
    EXPECT_EQ(screen_row(s, 8), "");
    EXPECT_EQ(screen_row(s, 9), "Mitä haluat tehdä?");
    // The question takes 18 columns and a space follows it, so typing starts in column 20.
    EXPECT_EQ(s.cursor_column, 20);
}

// Gives the expected texts from the first reading on; a case may list fewer than are read.
struct WallStart {
    double r;
    std::vector<std::string> first_texts;
};

class WallCycle : public GameTest, public ::testing::WithParamInterface<WallStart> {};

TEST_P(WallCycle, StartsAfterTheDrawnTextAndCycles) {
    r = GetParam().r;
    // read the wall six times, with help and inventory in between
    for (int i = 0; i < 6; ++i) device.type("t\r4\r").type(" ");
    // Help needs two keys to get through and the inventory one, before the wall is read for the
    // seventh time.
    device.type("o\r").type(" ").type(" ").type("i\r").type(" ").type("t\r4\r").type(" ");
    play(Location::Toilet);
    std::vector<std::string> read;
    for (const auto& screen : device.screens()) {
        // Each reading adds one entry, in the order in which the screens were shown.
        if (std::string text = wall_text(screen); !text.empty()) read.push_back(text);
    }
    // The checks below index up to read[6], so a wrong count must stop the test.
    ASSERT_EQ(read.size(), 7u);
    for (std::size_t i = 0; i < GetParam().first_texts.size(); ++i) EXPECT_EQ(read[i], GetParam().first_texts[i]);
    // six reads in a row cycle through all five texts and come back
    EXPECT_EQ(read[5], read[0]);
    EXPECT_EQ(read[6], read[1]);  // after help and inventory, the cycle goes on
}

// The drawn place is the fraction times 5, rounded down, plus 1, and the first text shown is the
// one after it. For 0.5 that is place 3 and text 4; for 0.9999999 it is place 5, which wraps round
// to text 1.
INSTANTIATE_TEST_SUITE_P(
    Starts, WallCycle,
    ::testing::Values(WallStart{0.0,
                                {"Kortsu, ota minut kyytiin!", "Tässä talossa noudatetaan termodynamiikan lakeja!"}},
                      WallStart{0.9999999, {"Vaprio tulee, oletko valmis?", "Kortsu, ota minut kyytiin!"}},
                      WallStart{0.5, {"Jos neliön muotoiseen reikään tungetaan pallo, saadaan ongelma."}}),
    kalvenkuru::testing::named_by([](const WallStart& c) { return kalvenkuru::testing::case_name("r", c.r); }));

TEST_F(ToiletTest, EachVisitDrawsItsOwnStart) {
    // r = 0 starts at 1 on each entry, so the first text of every visit is
    // text 2, however far the last visit got.
    device.type("t\r4\r").type(" ").type("t\r4\r").type(" ").type("p\r").type("1\r").type("t\r4\r");
    // The queued keys read two texts, leave through p, come back from the hub with 1 and read once
    // more, all within this one call.
    play(Location::Toilet);
    std::vector<std::string> read;
    for (const auto& screen : device.screens()) {
        if (std::string text = wall_text(screen); !text.empty()) read.push_back(text);
    }
    EXPECT_EQ(read, (std::vector<std::string>{"Kortsu, ota minut kyytiin!",
                                              "Tässä talossa noudatetaan termodynamiikan lakeja!",
                                              "Kortsu, ota minut kyytiin!"}));
}

TEST_F(ToiletTest, ExamineAndWallHeadingsAreUnderlinedInBlue) {
    device.type("t\r4\r");
    play(Location::Toilet);
    EXPECT_EQ(row(10), "");
    EXPECT_EQ(row(11), "Tutkit huonetta ja toteat :");
    EXPECT_EQ(row(12), std::string("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"));
    // Colour 1 is the blue of the underline; the checks on the wall heading below also look at its
    // last column and at the return to colour 7 in the text under it.
    EXPECT_EQ(cell(12, 1).colour, 1);
    EXPECT_EQ(row(17), "Mitä haluat tutkia lähemmin ? 4");
    EXPECT_EQ(row(18), "Seinällä lukee :");
    EXPECT_EQ(row(19), std::string("▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀"));
    EXPECT_EQ(cell(19, 16).colour, 1);
    EXPECT_EQ(cell(20, 1).colour, 7);
}

TEST_F(ToiletTest, RiddleNamesTheKeypadCode) {
    r = 0.7;  // start 4: the first text is the riddle
    device.type("t\r4\r");
    play(Location::Toilet);
    const std::string riddle = wall_text(device.last_screen());
    EXPECT_NE(riddle.find("yksi, kolme kertaa se, sen neliö"), std::string::npos);
    // one, three times one, its square, the difference of the last two
    const int a = 1, b = 3 * a, c = b * b, d = c - b;
    // The riddle gives 1, 3, 9 and 9 - 3 = 6, so the digits join to 1396. Changing the code or the
    // riddle alone breaks this test.
    EXPECT_EQ(std::string(keypad_code), std::to_string(a) + std::to_string(b) + std::to_string(c) + std::to_string(d));
}

TEST_F(ToiletTest, ItemsAreTakenOnceAndLeaveTheList) {
    device.type("t\r");
    play(Location::Toilet);
    EXPECT_NE(screen().find("Tutkit huonetta ja toteat :\n"), std::string::npos);
    EXPECT_NE(
        screen().find("1) WC-paperirulla\n2) Törkyinen peili (heijastavia kohtiakin löytyy)\n3) Pönttö\n4) Seinä\n"),
        std::string::npos);

    device.type("t\r1\r");
    play(Location::Toilet);
    EXPECT_NE(screen().find("Mitä haluat tutkia lähemmin ? 1\nSullot taskuusi paperirullan.\n"), std::string::npos);
    EXPECT_EQ(game.state.has_toilet_paper, 1);

    // The paper has left the list, but the mirror still answers to 2: the numbers stay fixed when
    // an entry disappears.
    device.type("t\r2\r");
    play(Location::Toilet);
    EXPECT_EQ(screen().find("1) WC-paperirulla"), std::string::npos);
    EXPECT_NE(screen().find("? 2\nTunget taskuusi peilin\n"), std::string::npos);
    EXPECT_EQ(game.state.has_mirror, 1);

    device.type("t\r1\r");
    play(Location::Toilet);
    const std::string last = screen();
    const std::string ending = "4) Seinä\nMitä haluat tutkia lähemmin ? 1\n";
    // The screen must end right after the echoed answer, which shows that a second try at the
    // paper prints nothing.
    EXPECT_EQ(last.substr(last.size() - ending.size()), ending);
    EXPECT_EQ(game.state.has_toilet_paper, 1);
}

TEST_F(ToiletTest, ItemSlotOfAnOddLoadedValueIsNeitherHeldNorAbsent) {
    // A loaded value need not be 0 or 1. At 0.5 the mirror is neither offered in the list nor
    // picked up, and the value stays as it is; 0.5 is exact in a float, so it can be compared
    // directly.
    game.state.has_mirror = 0.5f;
    device.type("t\r2\r");
    play(Location::Toilet);
    EXPECT_EQ(screen().find("2) Törkyinen peili"), std::string::npos);
    EXPECT_EQ(screen().find("Tunget taskuusi peilin"), std::string::npos);
    EXPECT_EQ(game.state.has_mirror, 0.5f);
}

TEST_F(ToiletTest, BowlTextFollowsTheBlast) {
    device.type("t\r3\r");
    play(Location::Toilet);
    EXPECT_NE(screen().find("Pönttö on pultattu lujasti lattiaan kiinni."), std::string::npos);
    // Set by hand between the two looks, so the remark is tested without using a bomb.
    game.state.toilet_bombed = 1;
    device.type("t\r3\r");
    play(Location::Toilet);
    EXPECT_NE(screen().find("Pönttö on kärsinyt lieviä räjähdevaurioita."), std::string::npos);
}

// The bomb is the one item that these pairs need; the hand is not an item in the state.
struct UseCase {
    const char* what;
    const char* on;
    float has_bomb;
    const char* message;  // empty: nothing printed after the two prompts
    float bombed_after;
};

class ToiletUse : public GameTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(ToiletUse, UsePairs) {
    const UseCase& c = GetParam();
    game.state.has_bomb = c.has_bomb;
    device.type(std::string("k\r") + c.what + "\r" + c.on + "\r");
    play(Location::Toilet);
    EXPECT_EQ(row(11), std::string("Mitä haluat käyttää ? ") + c.what);
    EXPECT_EQ(row(12), std::string("Mihin haluat käyttää  ? ") + c.on);
    // With an empty message this requires the row under the prompts to be blank.
    EXPECT_EQ(row(13), c.message);
    EXPECT_EQ(game.state.toilet_bombed, c.bombed_after);
    // Both answers are kept in the state, even when the pair does nothing.
    EXPECT_EQ(game.state.use_what, c.what);
    EXPECT_EQ(game.state.use_on, c.on);
}

// The bomb must be carried and must be named first: "pönttö" used on "pommi" leaves the bowl whole
// even with a bomb in the pocket.
INSTANTIATE_TEST_SUITE_P(
    Pairs, ToiletUse,
    ::testing::Values(UseCase{"käsi", "pönttö", 0, "Upotat kätesi paskaan, muttet löydä mitään.", 0},
                      UseCase{"pommi", "pönttö", 1, "Tunget räjähteen pönttöön ja vedät nupista. Pummm.", 1},
                      UseCase{"pommi", "pönttö", 0, "", 0}, UseCase{"pönttö", "pommi", 1, "", 0},
                      UseCase{"Käsi", "pönttö", 0, "", 0}),
    kalvenkuru::testing::named_by([](const UseCase& c) {
        return kalvenkuru::testing::case_name(c.what, c.on, "bomb", c.has_bomb);
    }));

TEST_F(ToiletTest, TheBlastUsesUpTheBomb) {
    game.state.has_bomb = 1;
    // The space gets past the message so that the inventory can be opened, and its list is then
    // the last screen.
    device.type("k\rpommi\rpönttö\r").type(" ").type("i\r");
    play(Location::Toilet);
    EXPECT_EQ(game.state.has_bomb, 0);
    EXPECT_EQ(screen().find("pommi"), std::string::npos);
}

TEST_F(ToiletTest, TheBombIsMadeHereFromTapeAndFertilizer) {
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    // Fertilizer is named first here, and the two items combine in this order as well.
    device.type("k\rlannoite\rteippi\r").type(" ").type("i\r");
    play(Location::Toilet);
    EXPECT_EQ(game.state.has_bomb, 1);
    EXPECT_EQ(game.state.has_tape, 0);
    EXPECT_EQ(game.state.has_fertilizer, 0);
    // Row 3 is the first place in the inventory, so the bomb stands there once both ingredients
    // are gone.
    EXPECT_EQ(row(3), "pommi");
}

TEST_F(ToiletTest, BackGoesToTheHub) {
    device.type("p\r");
    // The room is called directly, because play() would go on into the hub.
    EXPECT_EQ(Toilet(game), Location::FifthFloorHub);
}

TEST_F(ToiletTest, GiveAndReadAskAndChangeNothing) {
    device.type("a\rx\ry\r");
    play(Location::Toilet);
    EXPECT_EQ(row(11), "Mitä annat : x");
    EXPECT_EQ(row(12), "Kenelle : y");
    EXPECT_EQ(row(13), "");

    device.type("l\rjotain\r");
    play(Location::Toilet);
    EXPECT_EQ(row(11), "Mitä haluat lukea ? jotain");
    EXPECT_EQ(row(12), "");

    // Commands are case-sensitive: a capital T is echoed, but the examine heading that would stand
    // on row 11 does not appear.
    device.type("T\r");
    play(Location::Toilet);
    EXPECT_EQ(row(9), "Mitä haluat tehdä? T");
    EXPECT_EQ(row(10), "");
    EXPECT_EQ(row(11), "");
}

}  // namespace
}  // namespace kalvenkuru::testing
