/*
 * Plays the interrogation room with scripted keystrokes, then compares what the screen shows and
 * which items the game state holds. A test queues input on the device, calls play() to run the
 * room on it, and reads the last screen or the list of screens shown. The game state lasts for the
 * whole test, so a second play() sees what the first one took. Item fields are floats, with 0 for
 * not carried and 1 for carried, and starting values must be set before play().
 */
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using InterrogationRoomTest = GameTest;

// Joined with the typed answer, this gives the full row as it stands on screen, since the answer
// is echoed right after the prompt.
constexpr const char* EXAMINE_PROMPT = "Mitä haluat tutkia lähemmin ? ";

// An empty response means that nothing may be printed after the answer.
struct Look {
    const char* answer;
    const char* response;
};

class InterrogationExamine : public GameTest, public ::testing::WithParamInterface<Look> {};

TEST_P(InterrogationExamine, DevicesHaveRemarks) {
    device.type(std::string("t\r") + GetParam().answer + "\r");
    play(Location::InterrogationRoom);
    EXPECT_TRUE(
        answered_with(device.last_screen(), std::string(EXAMINE_PROMPT) + GetParam().answer, GetParam().response));
    // Answer 5 alone picks an item up. The word "leka" must leave the field at 0, so the list is
    // answered by number and not by name.
    EXPECT_EQ(game.state.has_sledgehammer, std::string(GetParam().answer) == "5" ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, InterrogationExamine,
    ::testing::Values(Look{"1", "Aito ranskalainen malli, terävä ja toimintakunnossa."},
                      Look{"2", "Sanokaa hyvästit piilokoroille!"},
                      Look{"3", "Tässä onkin kidutuslaitteista julmin. Et uskalla koskea näihin."},
                      Look{"4", "Muistat, että Ruotsinopettajallasi oli aikoinaan samanlainen..."},
                      Look{"5", "Kaksikymmentäkiloinen teräsleka. Jaksat juuri ja juuri kantaa sen."}, Look{"6", ""},
                      Look{"leka", ""}),
    kalvenkuru::testing::named_by([](const Look& c) { return kalvenkuru::testing::case_name("answer", c.answer); }));

TEST_F(InterrogationRoomTest, TheSledgehammerIsTakenOnceAndLeavesTheList) {
    device.type("t\r");
    play(Location::InterrogationRoom);
    const TextScreen& before = device.last_screen();
    const int heading = line_row(before, "Tässä huoneessa tekemäsi havainnot : ");
    // The row below the heading is left for its underline, so the entries start two rows down and
    // follow each other without a gap.
    int row = heading + 2;
    for (const char* entry :
         {"1) Giljotiini", "2) Selkäranganvenytin", "3) Rap-levyjen kokoelma", "4) Peukaloruuvi", "5) Leka"})
        EXPECT_EQ(line_row(before, entry, heading), row++) << entry;

    // Two looks are queued so that the last screen belongs to the second one, when the
    // sledgehammer is already carried.
    device.type("t\r5\r").type("t\r5\r");
    play(Location::InterrogationRoom);
    // line_row gives 0 when no row matches, as screen rows count from 1.
    EXPECT_EQ(line_row(device.last_screen(), "5) Leka"), 0);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string(EXAMINE_PROMPT) + "5", ""));
    EXPECT_EQ(game.state.has_sledgehammer, 1);
}

// The floats are the state before the command; beheads tells whether the pair is expected to work.
struct Guillotine {
    const char* what;
    const char* on;
    float has_doll;
    float beheaded;
    bool beheads;
};

class InterrogationUse : public GameTest, public ::testing::WithParamInterface<Guillotine> {};

TEST_P(InterrogationUse, TheDollGoesUnderTheGuillotineInEitherOrder) {
    const Guillotine& g = GetParam();
    game.state.has_doll = g.has_doll;
    game.state.doll_beheaded = g.beheaded;
    device.type(std::string("k\r") + g.what + "\r" + g.on + "\r");
    play(Location::InterrogationRoom);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string("Mihin käytät : ") + g.on,
                              g.beheads ? "Mestaat julmasti nuken ja naurat päälle makeasti." : ""));
    // Head and torso appear together or not at all, so one expected value serves both fields.
    const float cut = g.beheads ? 1 : 0;
    EXPECT_EQ(game.state.has_doll_head, cut);
    EXPECT_EQ(game.state.has_doll_torso, cut);
    // When nothing happens, both doll fields must keep the values they were given, including a
    // doll that was beheaded before.
    EXPECT_EQ(game.state.doll_beheaded, g.beheads ? 1 : g.beheaded);
    EXPECT_EQ(game.state.has_doll, g.beheads ? 0 : g.has_doll);
}

INSTANTIATE_TEST_SUITE_P(
    Pairs, InterrogationUse,
    ::testing::Values(Guillotine{"nukke", "giljotiini", 1, 0, true}, Guillotine{"giljotiini", "nukke", 1, 0, true},
                      Guillotine{"nukke", "giljotiini", 0, 0, false},
                      Guillotine{"giljotiini", "nukke", 0, 1, false},  // already beheaded
                      Guillotine{"nukke", "Giljotiini", 1, 0, false}, Guillotine{"käsi", "giljotiini", 1, 0, false}),
    kalvenkuru::testing::named_by([](const Guillotine& c) {
        return kalvenkuru::testing::case_name(c.what, c.on, "doll", c.has_doll, "beheaded", c.beheaded);
    }));

TEST_F(InterrogationRoomTest, OneBeheadingThenTheHeadAndTorsoAreCarried) {
    game.state.has_doll = 1;
    // The second command names the same pair in the other order, but the doll is used up by then.
    // The inventory is opened last so that its rows are on the final screen.
    device.type("k\rnukke\rgiljotiini\r").type("k\rgiljotiini\rnukke\r").type("i\r");
    play(Location::InterrogationRoom);
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    EXPECT_EQ(row(3), "nuken pää");
    EXPECT_EQ(row(4), "nuken torso");
    // An empty row after the torso shows that the whole doll is no longer listed.
    EXPECT_EQ(row(5), "");
    int messages = 0;
    // The inventory has replaced the message on the last screen, so every screen shown has to be
    // searched.
    for (const auto& s : device.screens())
        if (line_row(s, "Mestaat julmasti nuken ja naurat päälle makeasti.") != 0) ++messages;
    EXPECT_EQ(messages, 1);
}

}  // namespace
}  // namespace kalvenkuru::testing
