/*
 * Plays the dungeon and the tunnel mouth against scripted keys and checks the screen text,
 * colours, saved state and next location. A test sets state slots, queues keys on device, then
 * either calls the location function directly or goes through play, which also copes with the
 * script running out. Keys have to be queued first, because a location that waits for a key when
 * none is left ends with ProgramEnd. The door and the secret passage keep their progress in
 * game.state, so several tests run the location again on the same state to see what a later visit
 * shows.
 */
#include "game/locations/basement/basement.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using DungeonTest = GameTest;

const char* const DOOR =
    "Olet vankityrmän ovella. Ovi on taottu metrinpaksuisesta teräksestä, etkä saa sitä liikkumaan. Ovessa roikkuu "
    "satakiloinen munalukko, joka sinun täytyisi nujertaa.";
const char* const ACID = "Kaadat lukkoon vihreätä(?!) nestettä, ja lukko tippuu lattialle kuplivana möttinä.";
const char* const INSIDE = "Olet vankityrmän sisällä. Nurkassa on luuranko, jolla näyttäisi olleen ylimääräinen pää.";
// With its trailing blank this is 81 characters, one more than a row holds. The echoed answer
// therefore lands in column 2 of the next row, and the expected text has to go through
// wrapped_line. The short question fits on one row and is compared as it is.
const char* const LONG_QUESTION = "Tutkit seinää muutaman tunnin ajan ja löydät salakäytävän. Menetkö sinne (k/e) ? ";
const char* const SHORT_QUESTION = "Näet salakäytävän. Menetkö sinne (k/e) ? ";

struct Door {
    // Typed as it stands, blanks included; the test adds the Enter key.
    const char* answer;
    // State slots are floats, so a value between 0 and 1 is possible and has its own case below.
    float has_acid;
    bool opens;
};

class DungeonDoor : public GameTest, public ::testing::WithParamInterface<Door> {};

TEST_P(DungeonDoor, OnlyTheAcidBeatsThePadlock) {
    const Door& c = GetParam();
    game.state.has_acid = c.has_acid;
    // An opened door leads to the inside prompt, which needs an answer of its own. A refused one
    // waits for a single key before it returns, so a blank is queued instead.
    device.type(std::string(c.answer) + "\r").type(c.opens ? "x\r" : " ");
    // Preset to Dungeon so that ProgramEnd, thrown when the script runs out at the inside prompt,
    // counts as staying here. A refusal has to return normally, or the BasementHub check below
    // fails.
    Location where = Location::Dungeon;
    try {
        where = Dungeon(game);
    } catch (const ProgramEnd&) {
    }
    // trimmed drops the blanks at the end of the prompt row: with an empty answer the expected row
    // ends at the question mark, and the leading blanks of "  rikkihappo " stay.
    const std::string door = "Vankityrmä\n" + run_of("▀", 10) + "\n" + wrapped_line(DOOR) + "\n" +
                             trimmed(std::string("Mitä haluat käyttää lukkoon ? ") + c.answer) + "\n";
    if (c.opens) {
        // the door, the acid and the inside on one screen
        EXPECT_EQ(where, Location::Dungeon);
        EXPECT_EQ(screen(), door + wrapped_line(ACID) + "\n\n" + wrapped_line(INSIDE) + "\n\nMitä haluat tehdä ? x\n");
    }
    if (!c.opens) {
        EXPECT_EQ(where, Location::BasementHub);
        EXPECT_EQ(screen(), door + "Mitään ei tapahdu.\n");
    }
    EXPECT_EQ(game.state.dungeon_lock_open, c.opens ? 1 : 0);
    EXPECT_EQ(game.state.has_acid, c.has_acid);  // the acid is not used up
}

// Blanks around the word are ignored, while a capital letter, a part of the word, an empty answer
// and a has_acid of 0.5 all leave the lock shut.
INSTANTIATE_TEST_SUITE_P(Answers, DungeonDoor,
                         ::testing::Values(Door{"rikkihappo", 1, true}, Door{"  rikkihappo ", 1, true},
                                           Door{"rikkihappo", 0, false}, Door{"Rikkihappo", 1, false},
                                           Door{"happo", 1, false}, Door{"", 1, false},
                                           Door{"rikkihappo", 0.5f, false}),
                         kalvenkuru::testing::named_by([](const Door& c) {
                             return kalvenkuru::testing::case_name(c.answer, "acid", c.has_acid);
                         }));

TEST_F(DungeonTest, AnOpenLockStartsInside) {
    game.state.dungeon_lock_open = 1;
    device.type("x\r");
    play(Location::Dungeon);
    EXPECT_EQ(row(1), "Vankityrmä");
    EXPECT_EQ(cell(2, 10).colour, 1);
    EXPECT_EQ(row(3), "");
    // The text breaks at column 80 in the middle of a word, so this row ends in "ylimääräi" and
    // the remaining "nen pää." falls on row 5. That puts the blank row at 6 and the prompt at 7.
    EXPECT_EQ(row(4), "Olet vankityrmän sisällä. Nurkassa on luuranko, jolla näyttäisi olleen ylimääräi");
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7), "Mitä haluat tehdä ? x");
    EXPECT_EQ(row(8), "");
    EXPECT_FALSE(contains(screen(), "ovella"));
}

TEST_F(DungeonTest, AnyLockValueButOneStillShowsTheDoor) {
    // a lock slot from a foreign save is neither open nor shut: the door comes first
    for (float lock : {0.5f, 2.0f}) {
        game.state.dungeon_lock_open = lock;
        // A wrong answer to the padlock, then the key that the refusal waits for.
        device.type("x\r").type(" ");
        EXPECT_EQ(Dungeon(game), Location::BasementHub);
        // rfind with start position 0 can match only at the beginning, so this is a prefix test.
        EXPECT_EQ(row(3).rfind("Olet vankityrmän ovella.", 0), 0u);
        EXPECT_TRUE(screen().ends_with("Mitään ei tapahdu.\n"));
        // The refusal must leave the odd value as it was and not round it to 0 or 1.
        EXPECT_EQ(game.state.dungeon_lock_open, lock);
    }
}

TEST_F(DungeonTest, OutOfTheBlackMazeTheDungeonIsLightGreyAgain) {
    // the maze is drawn in black and walks out of its upper opening into here
    game.state.dungeon_lock_open = 1;
    // Black text would be unreadable on the screen, so the location has to set its own colour
    // before it prints; without that the cells checked below would still have colour 0.
    console.set_color(0);
    device.type("x\r");
    play(Location::Dungeon);
    EXPECT_EQ(cell(1, 1).colour, 7);
    EXPECT_EQ(cell(4, 1).colour, 7);
    EXPECT_EQ(row(7), "Mitä haluat tehdä ? x");
    EXPECT_EQ(cell(7, 1).colour, 7);
    EXPECT_EQ(cell(7, 21).colour, 7);  // the answer's echo
}

TEST_F(DungeonTest, TheWallRevealsThePassageOnceEvenWhenDeclined) {
    game.state.dungeon_lock_open = 1;
    // Examine, pick the wall, decline. The discovery is stored before the answer counts, so the
    // slot is 1 although the player stays.
    device.type("t\r1\re\r");
    play(Location::Dungeon);
    EXPECT_TRUE(screen().ends_with("Tutkit tyrmää ja toteat :\n" + run_of("▀", 25) +
                                   "\n1) Seinä\n2) Luuranko\nMitä haluat kopeloida lähemmin ? 1\n" +
                                   wrapped_line(std::string(LONG_QUESTION) + "e") + "\n"))
        << screen();
    EXPECT_EQ(game.state.secret_passage_found, 1);

    // secret_passage_found is now 1, which selects the short question. A capital K is not the
    // accepted answer and counts as a refusal.
    device.type("t\r1\rK\r");
    EXPECT_EQ(play(Location::Dungeon), Location::Dungeon);
    EXPECT_TRUE(screen().ends_with(std::string("? 1\n") + SHORT_QUESTION + "K\n")) << screen();

    device.type("t\r1\rk\r");
    EXPECT_EQ(Dungeon(game), Location::TunnelMouth);
}

TEST_F(DungeonTest, TheFirstSearchCanGoStraightIn) {
    game.state.dungeon_lock_open = 1;
    device.type("t\r1\rk\r");
    EXPECT_EQ(Dungeon(game), Location::TunnelMouth);
    EXPECT_EQ(game.state.secret_passage_found, 1);
}

TEST_F(DungeonTest, TheSkeletonAsksNothing) {
    game.state.dungeon_lock_open = 1;
    device.type("t\r2\r");
    play(Location::Dungeon);
    EXPECT_TRUE(screen().ends_with("? 2\nHienoa, kaksipäinen luuranko.\n"));
    EXPECT_EQ(game.state.secret_passage_found, 0);
    // A number outside the list gets no response line: the screen ends with the echoed answer.
    device.type("t\r3\r");
    play(Location::Dungeon);
    EXPECT_TRUE(screen().ends_with("Mitä haluat kopeloida lähemmin ? 3\n"));
}

TEST_F(DungeonTest, BackGoesToTheHub) {
    game.state.dungeon_lock_open = 1;
    device.type("p\r");
    EXPECT_EQ(Dungeon(game), Location::BasementHub);
}

using TunnelMouthTest = GameTest;

// The trailing blank belongs to the text, since the answer is typed straight after it.
const char* const MOUTH_QUESTION =
    "Olet pimeän tunnelin suulla. Aavistat, että se mitä olet hakemassa, löytyy täältä. Uskallatko siirtyä "
    "luolastoon (k/e) ? (vihje: Pelin ratkaisun kannalta olennaista) ";

TEST_F(TunnelMouthTest, TheWholeDescriptionIsTheQuestion) {
    device.type("e\r");
    play(Location::TunnelMouth);
    EXPECT_EQ(row(1), "Tunneli-kompleksi");
    EXPECT_EQ(row(2), run_of("▀", 17));
    EXPECT_EQ(cell(2, 1).colour, 4);
    EXPECT_EQ(cell(2, 17).colour, 4);
    // 166 characters over three rows, the answer typed after the last blank
    EXPECT_EQ(screen(),
              "Tunneli-kompleksi\n" + run_of("▀", 17) + "\n" + wrapped_line(std::string(MOUTH_QUESTION) + "e") + "\n");
    // 166 characters plus the typed e make 167: two full rows of 80 and 7 characters on the third,
    // which is row 5 because the title and underline take the first two.
    EXPECT_EQ(row(5), "ista) e");
}

struct MouthAnswer {
    // Includes the Enter key, unlike the answer in Door.
    const char* typed;
    Location goes_to;
};

class TunnelMouthAnswers : public GameTest, public ::testing::WithParamInterface<MouthAnswer> {};

TEST_P(TunnelMouthAnswers, OnlyKEntersTheMaze) {
    // The extra blank is a probe: whether it is still queued afterwards tells if the location
    // waited for a key.
    device.type(GetParam().typed).type(" ");
    EXPECT_EQ(TunnelMouth(game), GetParam().goes_to);
    // declining waits for a key first; going in does not
    EXPECT_EQ(device.events_left(), GetParam().goes_to == Location::TunnelMaze ? 1u : 0u);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, TunnelMouthAnswers,
    ::testing::Values(MouthAnswer{"k\r", Location::TunnelMaze}, MouthAnswer{" k \r", Location::TunnelMaze},
                      MouthAnswer{"e\r", Location::Dungeon}, MouthAnswer{"K\r", Location::Dungeon},
                      MouthAnswer{"\r", Location::Dungeon}),
    kalvenkuru::testing::named_by([](const MouthAnswer& c) { return kalvenkuru::testing::case_name(c.typed); }));

}  // namespace
}  // namespace kalvenkuru::testing
