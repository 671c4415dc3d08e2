/*
 * Checks the cave with the sword in the stone: its description, the examine menu, pulling the
 * sword and the way back. Two state slots steer everything: has_excalibur selects the description
 * and the stone's menu entry, and witch_rewarded decides whether a pull succeeds. The
 * parameterised test crosses these slots with the typed answers, and the single tests run several
 * examine rounds in one script to see how one round affects the next.
 */
#include "game/locations/basement/basement.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using ExcaliburCaveTest = GameTest;

// At 84 characters this runs over the end of a row, so a search for it goes through flat and an
// exact comparison through wrapped_line.
const char* const PULLED = "Tartut lujasti miekkaan käsiksi, ja tuhannen adoniksen voimin kiskot miekan kivestä.";
const char* const STUCK = "Tartut lujasti miekkaan käsiksi, mutta et saa sitä liikahtamaan.";

TEST_F(ExcaliburCaveTest, TheDescriptionFollowsTheSword) {
    device.type("x\r");
    play(Location::ExcaliburCave);
    EXPECT_EQ(row(1), "Excalibur-luola");
    EXPECT_EQ(row(2), run_of("▀", 15));
    EXPECT_EQ(cell(2, 15).colour, 1);
    // exactly 80 characters: the next line follows on the very next row
    EXPECT_EQ(row(3), "Tämä on tyhjä luola, jonka keskellä on suuri kivi, jossa on kiinni suuri miekka.");
    EXPECT_EQ(row(4), "");
    EXPECT_EQ(row(5), "Mitä haluat tehdä ? x");
    EXPECT_EQ(row(6), "");

    game.state.has_excalibur = 1;
    device.type("x\r");
    play(Location::ExcaliburCave);
    // The shorter sentence does not fill its row, yet the prompt stays on row 5, so both
    // descriptions give the same layout.
    EXPECT_EQ(row(3), "Tämä on tyhjä luola, jonka keskellä on suuri kivi, josta vedit miekan.");
    EXPECT_EQ(row(5), "Mitä haluat tehdä ? x");
}

struct Pull {
    float has_excalibur;
    // Goes into witch_rewarded, the slot that stands for the strength.
    float rewarded;
    const char* answer;
    // The first menu entry, which names the sword only while it is still in the stone.
    const char* stone_line;
    const char* response;  // empty: nothing
    float excalibur_after;
};

class ExcaliburExamine : public GameTest, public ::testing::WithParamInterface<Pull> {};

TEST_P(ExcaliburExamine, TheSwordComesOutOnlyWithTheWitchsStrength) {
    const Pull& c = GetParam();
    game.state.has_excalibur = c.has_excalibur;
    game.state.witch_rewarded = c.rewarded;
    device.type(std::string("t\r") + c.answer + "\r");
    play(Location::ExcaliburCave);
    // The expected tail runs from the heading to the last response. An empty response adds no line
    // break of its own, so the screen has to end right after the echoed answer.
    const std::string expected = "Tutkit luolaa ja toteat :\n" + run_of("▀", 25) + "\n" + c.stone_line +
                                 "\n2) Seinä\nMitä haluat tutkia ? " + c.answer + "\n" + wrapped_line(c.response) +
                                 (*c.response ? "\n" : "");
    EXPECT_TRUE(screen().ends_with(expected)) << screen();
    // The first prompt is on row 5, a blank row follows and the heading is on row 7, which puts
    // the menu's underline on row 8.
    EXPECT_EQ(cell(8, 1).colour, 1);
    EXPECT_EQ(game.state.has_excalibur, c.excalibur_after);
    // Pulling does not use the strength up.
    EXPECT_EQ(game.state.witch_rewarded, c.rewarded);
}

const char* const SWORD_IN_STONE = "1) Kivi, jossa pystyssä valtava miekka";

// The sword moves only with has_excalibur 0, witch_rewarded 1 and answer 1. Once it is held the
// reward no longer matters, as the 1, 0 case shows. The answer has to be the number: "kivi" gets
// no response.
INSTANTIATE_TEST_SUITE_P(
    States, ExcaliburExamine,
    ::testing::Values(Pull{0, 0, "1", SWORD_IN_STONE, STUCK, 0}, Pull{0, 1, "1", SWORD_IN_STONE, PULLED, 1},
                      Pull{1, 1, "1", "1) Kivi", "Kopeloit kiveä.", 1},
                      Pull{1, 0, "1", "1) Kivi", "Kopeloit kiveä.", 1},
                      Pull{0, 0, "2", SWORD_IN_STONE, "Seinällä lukee : Lyö nivusiin!", 0},
                      Pull{1, 1, "2", "1) Kivi", "Seinällä lukee : Lyö nivusiin!", 1},
                      Pull{0, 1, "3", SWORD_IN_STONE, "", 0}, Pull{0, 1, "kivi", SWORD_IN_STONE, "", 0}),
    kalvenkuru::testing::named_by([](const Pull& c) {
        return kalvenkuru::testing::case_name(c.answer, "excalibur", c.has_excalibur, "rewarded", c.rewarded);
    }));

TEST_F(ExcaliburCaveTest, PullingWithoutTheStrengthCanBeRepeatedInVain) {
    // A failed pull must neither change the state nor end the location, or the later rounds would
    // differ from the first.
    device.type("t\r1\r").type("t\r1\r").type("t\r1\r");
    play(Location::ExcaliburCave);
    EXPECT_TRUE(screen().ends_with(wrapped_line(STUCK) + "\n"));
    EXPECT_EQ(game.state.has_excalibur, 0);
}

TEST_F(ExcaliburCaveTest, AfterThePullTheStoneIsEmpty) {
    game.state.witch_rewarded = 1;
    // The first round pulls the sword and the second meets the empty stone. The checks below see
    // the second round, whose screen no longer holds the pulling text.
    device.type("t\r1\r").type("t\r1\r");
    play(Location::ExcaliburCave);
    EXPECT_EQ(row(3), "Tämä on tyhjä luola, jonka keskellä on suuri kivi, josta vedit miekan.");
    EXPECT_TRUE(screen().ends_with("1) Kivi\n2) Seinä\nMitä haluat tutkia ? 1\nKopeloit kiveä.\n"));
    EXPECT_FALSE(contains(flat(device.last_screen()), PULLED));
    EXPECT_EQ(game.state.has_excalibur, 1);
}

TEST_F(ExcaliburCaveTest, BackGoesToTheHub) {
    device.type("p\r");
    EXPECT_EQ(ExcaliburCave(game), Location::BasementHub);
}

}  // namespace
}  // namespace kalvenkuru::testing
