#include "game/locations/basement/basement.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using WellTest = GameTest;

const char* const BOTTOM_PROMPT = "Mitä yrität tehdä. (Huom. Tilanne on epätoivoinen...)";
const char* const CLIMB_TEXT =
    "Viskaat vessapaperirullan ylös kaivosta. Paperi tarttuu välittömästi tahmaiseen veiviin. Kiipeät ylös kaivosta "
    "ja kiität herraa siitä, että mielisairaalassa ei käytetä liian pehmeää wc-paperia.";

TEST_F(WellTest, TheEdgeAsksWhetherToJump) {
    device.type("x\r");
    play(Location::BottomlessWell);
    const TextScreen& s = device.last_screen();
    EXPECT_EQ(screen_row(s, 1), "Pohjaton kaivo");
    EXPECT_EQ(screen_row(s, 2), run_of("▀", 14));
    EXPECT_EQ(s.at(2, 1).colour, 1);
    EXPECT_EQ(screen_row(s, 3).rfind("Olet pohjattoman kaivon äärellä.", 0), 0u);
    EXPECT_EQ(screen_row(s, 5), "Hyppäätkö (VAROITUS: Oikeassa elämässä tässä ei kävisi hyvin)");
    EXPECT_EQ(screen_row(s, 6), "(k/e) : x");
}

struct EdgeAnswer {
    const char* typed;
    Location goes_to;
};

class WellEdge : public GameTest, public ::testing::WithParamInterface<EdgeAnswer> {};

TEST_P(WellEdge, OnlyKJumpsAndOnlyEGoesBack) {
    device.type(GetParam().typed);
    EXPECT_EQ(BottomlessWell(game), GetParam().goes_to);
}

INSTANTIATE_TEST_SUITE_P(
    Answers, WellEdge,
    ::testing::Values(EdgeAnswer{"k\r", Location::WellBottom}, EdgeAnswer{"e\r", Location::BasementHub},
                      // anything else: a key, the question again
                      EdgeAnswer{"K\re\r", Location::BasementHub}, EdgeAnswer{"kyllä\r\rk\r", Location::WellBottom}),
    kalvenkuru::testing::named_by([](const EdgeAnswer& c) { return kalvenkuru::testing::case_name(c.typed); }));

TEST_F(WellTest, AnOtherAnswerWaitsForAKeyThenAsksAgain) {
    device.type("K\r");
    EXPECT_EQ(play(Location::BottomlessWell), Location::BottomlessWell);
    EXPECT_EQ(row(6), "(k/e) : K");
    EXPECT_EQ(row(7), "");
    EXPECT_EQ(device.last_screen().cursor_row, 7);
    device.type("K\r").type("x");
    play(Location::BottomlessWell);
    EXPECT_EQ(row(1), "Pohjaton kaivo");
    EXPECT_EQ(row(6), "(k/e) : x");
}

TEST_F(WellTest, TheJumpIsToldOnceThenTheBottom) {
    device.type(" ").type("x\r").type("y\r");
    play(Location::WellBottom);
    const auto& screens = device.screens();
    // the first key wait shows the jump alone
    EXPECT_EQ(screen_row(screens.front(), 1).rfind("Otat vauhtia ja sukellat kaivoon kuin Tuimelo.", 0), 0u);
    EXPECT_EQ(screen_row(screens.front(), 4), "");
    for (std::size_t i = 1; i < screens.size(); ++i) {
        EXPECT_EQ(screen_row(screens[i], 1), "Kaivo (sisäpuolelta)");
        EXPECT_FALSE(contains(screen_text(screens[i]), "Otat vauhtia"));
    }
    EXPECT_EQ(row(2), run_of("▀", 20));
    EXPECT_EQ(cell(2, 20).colour, 1);
    EXPECT_EQ(row(3).rfind("Olet kaivon pohjalla", 0), 0u);
    EXPECT_EQ(row(5), "");
    // no blank after the prompt: the answer follows the bracket
    EXPECT_EQ(row(6), std::string(BOTTOM_PROMPT) + "y");
}

TEST_F(WellTest, BackIsNoWayOut) {
    device.type(" ").type("p\r");
    play(Location::WellBottom);
    EXPECT_EQ(row(8), "Hinaa perseesi ensin ylös kaivosta.");
    device.type(" ").type("p\rp\r");
    EXPECT_EQ(play(Location::WellBottom), Location::WellBottom);
}

struct ClockState {
    float has_clock;
    float clock_gone;
    bool listed;
};

class WellClock : public GameTest, public ::testing::WithParamInterface<ClockState> {};

TEST_P(WellClock, TheClockIsListedAndTakenOnlyWhileItLiesThere) {
    const ClockState& c = GetParam();
    game.state.has_clock = c.has_clock;
    game.state.well_clock_gone = c.clock_gone;
    device.type(" ").type("t\r2\r");
    play(Location::WellBottom);
    const std::string lines =
        c.listed ? "1) Veivi\n2) Kellolta näyttävä esine\n3) Menninkäinen\n" : "1) Veivi\n3) Menninkäinen\n";
    const std::string reply = c.listed ? "Koppaat tavallisen herätyskellon, joka ei kylläkään käy.\n" : "";
    EXPECT_TRUE(screen().ends_with("Tutkit ympäristöä ja toteat :\n" + run_of("▀", 29) + "\n" + lines +
                                   "Mitä tahdot tutkia lähemmin ? 2\n" + reply))
        << screen();
    EXPECT_EQ(game.state.has_clock, c.listed ? 1 : c.has_clock);
    EXPECT_EQ(game.state.well_clock_gone, c.clock_gone);
}

INSTANTIATE_TEST_SUITE_P(States, WellClock,
                         ::testing::Values(ClockState{0, 0, true}, ClockState{1, 0, false}, ClockState{0, 1, false},
                                           ClockState{0.5f, 0, false}),
                         kalvenkuru::testing::named_by([](const ClockState& c) {
                             return kalvenkuru::testing::case_name("clock", c.has_clock, "gone", c.clock_gone);
                         }));

TEST_F(WellTest, TheClockCannotBeTakenTwice) {
    device.type(" ").type("t\r2\r").type("t\r2\r");
    play(Location::WellBottom);
    EXPECT_FALSE(contains(screen(), "2) Kellolta"));
    EXPECT_TRUE(screen().ends_with("3) Menninkäinen\nMitä tahdot tutkia lähemmin ? 2\n"));
    EXPECT_EQ(game.state.has_clock, 1);
}

TEST_F(WellTest, CrankAndGoblin) {
    device.type(" ").type("t\r1\r");
    play(Location::WellBottom);
    EXPECT_TRUE(screen().ends_with("? 1\nKaivon veivi. Kymmenen metriä yläpuolellasi.\n"));
    device.type(" ").type("t\r3\r");
    play(Location::WellBottom);
    EXPECT_TRUE(screen().ends_with("? 3\nOlet tainnut lyödä pääsikin, koska ei täällä mitään menninkäisiä ole.\n"));
}

struct Climb {
    const char* what;
    const char* on;
    float has_paper;
    bool climbs;
};

class WellClimb : public GameTest, public ::testing::WithParamInterface<Climb> {};

TEST_P(WellClimb, OnlyThePaperOnTheCrankGetsOut) {
    const Climb& c = GetParam();
    game.state.has_toilet_paper = c.has_paper;
    device.type(" ").type(std::string("k\r") + c.what + "\r" + c.on + "\r").type(" ");
    Location where = Location::WellBottom;
    try {
        where = WellBottom(game);
    } catch (const ProgramEnd&) {
    }
    EXPECT_EQ(where, c.climbs ? Location::BasementHub : Location::WellBottom);
    EXPECT_EQ(contains(all_screens(device), CLIMB_TEXT), c.climbs);
    // the climb is shown during its own key wait, which ends the well
    if (c.climbs) {
        EXPECT_TRUE(contains(flat(device.last_screen()), CLIMB_TEXT));
    }
    // the roll is not used up
    EXPECT_EQ(game.state.has_toilet_paper, c.has_paper);
}

INSTANTIATE_TEST_SUITE_P(Pairs, WellClimb,
                         ::testing::Values(Climb{"wcpapru", "veivi", 1, true}, Climb{"wcpapru", "Veivi", 1, false},
                                           Climb{"wcpapru", "veivi", 0, false}, Climb{"veivi", "wcpapru", 1, false},
                                           Climb{"wcpapru", "veivi", 2, false}),
                         kalvenkuru::testing::named_by([](const Climb& c) {
                             return kalvenkuru::testing::case_name(c.what, c.on, "paper", c.has_paper);
                         }));

TEST_F(WellTest, WithoutThePaperThereIsNoWayOut) {
    // every letter the room knows, and still at the bottom
    device.type(" ").type("a\rx\ry\r").type("l\rx\r").type("i\r").type("o\r").type(" ").type("p\r");
    device.type("t\r1\r").type("k\rwcpapru\rveivi\r").type("7\r").type("e\r");
    EXPECT_EQ(play(Location::WellBottom), Location::WellBottom);
}

}  // namespace
}  // namespace kalvenkuru::testing
