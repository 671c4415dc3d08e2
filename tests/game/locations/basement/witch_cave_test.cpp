/*
 * Checks the witch's cave: the request for a head, giving it, the reward, and that using or
 * examining things leaves the state alone. The exchange rests on two slots: has_doll_head says
 * whether the player carries the head, and witch_rewarded records that the strength was granted,
 * which also removes the request from the description. Give, use and examine are typed as a, k and
 * t, each followed by its answers, and the tests read the final screen and both slots.
 */
#include "game/locations/basement/basement.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using WitchCaveTest = GameTest;

const char* const REQUEST =
    "Noita kertoo tarvitsevansa liemeensä vielä yhden aineksen, ihmisen pään. Palkkioksi noita lupaa antaa sinulle "
    "tuhannen adoniksen voimat.";
// Longer than one row at 86 characters, so the tests look for it in the flat text, where a row end
// cannot split it.
const char* const HANDING_OVER =
    "Ojennat noidalle giljotiinilla mestaamasi nuken pään ja toivot että se menee täydestä.";

TEST_F(WitchCaveTest, DrawsTheCaveWithTheRequestUntilRewarded) {
    device.type("x\r");
    play(Location::WitchCave);
    // Refers to the screen of the first run; after the second play below, the checks read through
    // screen() and row() instead.
    const TextScreen& s = device.last_screen();
    EXPECT_EQ(screen_row(s, 1), "Noidan luola");
    EXPECT_EQ(screen_row(s, 2), run_of("▀", 12));
    EXPECT_EQ(s.at(2, 1).colour, 4);
    EXPECT_EQ(s.at(2, 12).colour, 4);
    EXPECT_EQ(screen_row(s, 3).rfind("Astut sisään ja kaksisataavuotias vanha raahka", 0), 0u);
    // The introduction takes rows 3 to 5 and the request rows 6 and 7, so the prompt is on row 9.
    EXPECT_EQ(screen_row(s, 6).rfind("Noita kertoo tarvitsevansa", 0), 0u);
    EXPECT_EQ(screen_row(s, 8), "");
    EXPECT_EQ(screen_row(s, 9), "Mitä teet ? x");
    EXPECT_EQ(screen_row(s, 10), "");

    game.state.witch_rewarded = 1;
    device.type("x\r");
    play(Location::WitchCave);
    EXPECT_FALSE(contains(screen(), "Noita kertoo"));
    EXPECT_EQ(row(6), "");
    // Without the two rows of the request the prompt moves up from row 9 to row 7.
    EXPECT_EQ(row(7), "Mitä teet ? x");
}

struct Give {
    const char* item;
    const char* receiver;
    float has_head;
    float rewarded;
    // True only if the head changes hands for the reward. The head can also disappear without it,
    // which is why head_after is a separate field.
    bool succeeds;
    float head_after;
};

class WitchGive : public GameTest, public ::testing::WithParamInterface<Give> {};

TEST_P(WitchGive, OnlyTheHeadToTheWitchEarnsTheReward) {
    const Give& c = GetParam();
    game.state.has_doll_head = c.has_head;
    game.state.witch_rewarded = c.rewarded;
    device.type(std::string("a\r") + c.item + "\r" + c.receiver + "\r");
    play(Location::WitchCave);
    const std::string s = screen();
    EXPECT_TRUE(contains(s, std::string("Mitä haluat antaa ? ") + c.item + "\nKenelle ? " + c.receiver + "\n"));
    // Both the handing over and the drinking text must appear on success, and neither of them
    // otherwise.
    EXPECT_EQ(contains(flat(device.last_screen()), HANDING_OVER), c.succeeds);
    EXPECT_EQ(contains(flat(device.last_screen()), "Nautit pullon sisällön ja tunnet kuinka voima virtaa kehossasi."),
              c.succeeds);
    // A failed give leaves the slot as it was, so a reward of 1 from earlier has to survive.
    EXPECT_EQ(game.state.witch_rewarded, c.succeeds ? 1 : c.rewarded);
    EXPECT_EQ(game.state.has_doll_head, c.head_after);
    if (!c.succeeds) {
        // A failed give prints nothing at all: the echoed receiver is the last line, even when the
        // head is lost.
        EXPECT_TRUE(s.ends_with("Kenelle ? " + std::string(c.receiver) + "\n"));
    }
}

// Item and receiver have to match exactly: "Noita" with a capital and the bare "pää" fail and the
// head stays. The last two cases start with the reward already given, and there even giving
// "savuke" clears has_doll_head from 1 to 0 without a word.
INSTANTIATE_TEST_SUITE_P(
    Gives, WitchGive,
    ::testing::Values(Give{"nuken pää", "noita", 1, 0, true, 0}, Give{"nuken pää", "Noita", 1, 0, false, 1},
                      Give{"pää", "noita", 1, 0, false, 1}, Give{"nuken pää", "noita", 0, 0, false, 0},
                      // once rewarded she takes nothing more, and any give takes a head still carried
                      Give{"nuken pää", "noita", 1, 1, false, 0}, Give{"savuke", "noita", 1, 1, false, 0}),
    kalvenkuru::testing::named_by([](const Give& c) {
        return kalvenkuru::testing::case_name(c.item, c.receiver, "head", c.has_head, "rewarded", c.rewarded);
    }));

TEST_F(WitchCaveTest, TheRewardLastsAndTheRequestIsGone) {
    game.state.has_doll_head = 1;
    // The second give starts with no head and the reward in place. It must print no handing-over
    // text and must not disturb either slot.
    device.type("a\rnuken pää\rnoita\r").type("a\rnuken pää\rnoita\r");
    play(Location::WitchCave);
    EXPECT_FALSE(contains(screen(), "Noita kertoo"));
    EXPECT_FALSE(contains(flat(device.last_screen()), HANDING_OVER));
    EXPECT_EQ(game.state.witch_rewarded, 1);
    EXPECT_EQ(game.state.has_doll_head, 0);
}

TEST_F(WitchCaveTest, UsingTheHeadOnTheWitchDoesNothing) {
    game.state.has_doll_head = 1;
    // The same two words that succeed with the give command have no effect with the use command.
    device.type("k\rnuken pää\rnoita\r");
    play(Location::WitchCave);
    EXPECT_TRUE(screen().ends_with("Mitä haluat käyttää ? nuken pää\nMihin haluat käyttää ? noita\n"));
    EXPECT_EQ(game.state.witch_rewarded, 0);
    EXPECT_EQ(game.state.has_doll_head, 1);
}

struct Look {
    const char* answer;
    // Compared without wrapped_line, so a response added here has to fit on one row of 80
    // characters; the longest now has 77.
    const char* response;  // empty: nothing
};

class WitchExamine : public GameTest, public ::testing::WithParamInterface<Look> {};

TEST_P(WitchExamine, ListsTheSameThreeThingsAndChangesNothing) {
    // The head is carried so that the test would notice if examining took it.
    game.state.has_doll_head = 1;
    device.type(std::string("t\r") + GetParam().answer + "\r");
    play(Location::WitchCave);
    const std::string expected = "Tutkit luolaa ja havaitset :\n" + run_of("▀", 28) +
                                 "\n1) Noita\n2) Pata\n3) Polkupyörä\nMitä haluat tutkia lähemmin ? " +
                                 GetParam().answer + "\n" + GetParam().response + (*GetParam().response ? "\n" : "");
    EXPECT_TRUE(screen().ends_with(expected)) << screen();
    EXPECT_EQ(game.state.witch_rewarded, 0);
    EXPECT_EQ(game.state.has_doll_head, 1);
}

// Answers are menu numbers. Both 4 and the name "noita" are ignored, although the witch is on the
// list.
INSTANTIATE_TEST_SUITE_P(
    Things, WitchExamine,
    ::testing::Values(Look{"1", "Tarkistat arviosi - noitahan on kolmesataavuotias - ja näyttäkin rusinalta."},
                      Look{"2", "Tähän liemeen et kieltäsi halua polttaa."},
                      Look{"3", "Merkki on Nopsa ja malli Picnic. Toteat, että tämähän on melkoinen klassikko."},
                      Look{"4", ""}, Look{"noita", ""}),
    kalvenkuru::testing::named_by([](const Look& c) { return kalvenkuru::testing::case_name("answer", c.answer); }));

TEST_F(WitchCaveTest, ExamineUnderlineIsBlue) {
    device.type("t\r1\r");
    play(Location::WitchCave);
    // The request is still shown, so the prompt is on row 9, row 10 is blank and the heading
    // follows on row 11 with its underline below.
    EXPECT_EQ(row(11), "Tutkit luolaa ja havaitset :");
    EXPECT_EQ(cell(12, 1).colour, 1);
}

TEST_F(WitchCaveTest, BackGoesToTheHub) {
    device.type("p\r");
    EXPECT_EQ(WitchCave(game), Location::BasementHub);
}

}  // namespace
}  // namespace kalvenkuru::testing
