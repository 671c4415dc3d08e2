/*
 * Checks what the cleaning closet offers and hands out, depending on what the player holds and on
 * the bomb. One parameterised test reads the examine list for a given state, another types an
 * answer and compares the state slots before and after, and the last test plays the whole path
 * from ingredients to bomb. ClosetState carries the starting state for the first two. Fertilizer
 * and tape are tied to the bomb, while the acid depends only on whether it is already held.
 */
#include <vector>

#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using CleaningClosetTest = GameTest;

struct ClosetState {
    // Everything defaults to 0, so a case names just what differs. Designated initialisers have to
    // follow this order, as in {.tape = 1, .acid = 1}; a new member should go where existing cases
    // still compile.
    float fertilizer = 0, tape = 0, acid = 0, bomb = 0, bombed = 0;
    // Writes all five slots, zeros included, and leaves the rest of the state alone.
    void apply(GameState& s) const {
        s.has_fertilizer = fertilizer;
        s.has_tape = tape;
        s.has_acid = acid;
        s.has_bomb = bomb;
        s.toilet_bombed = bombed;
    }
};

struct Offer {
    const char* name;
    ClosetState state;
    // The complete list in screen order. The numbers are part of the text, because an entry keeps
    // its number when others are missing.
    std::vector<const char*> entries;
};

// GoogleTest finds this by argument-dependent lookup, so it has to stay in the namespace of Offer.
// It makes a failure show the case name.
void PrintTo(const Offer& o, std::ostream* os) { *os << o.name; }

class ClosetOffer : public GameTest, public ::testing::WithParamInterface<Offer> {};

TEST_P(ClosetOffer, IngredientsOnlyWhileNoBombExistsOrWentOff) {
    GetParam().state.apply(game.state);
    // No answer follows, so the script runs out at the closet's own question and the last screen
    // shows the list.
    device.type("t\r");
    play(Location::CleaningCloset);
    const TextScreen& s = device.last_screen();
    // The underline comes between the heading and the first entry, hence the 2.
    int row = line_row(s, "Tutkit komeroa ja :") + 2;
    for (const char* entry : GetParam().entries) {
        // The search starts at row and the match must be on that same row. An unexpected entry in
        // between would push this one down and fail the check.
        EXPECT_EQ(line_row(s, entry, row), row) << entry;
        ++row;
    }
    // The prompt has to follow the last expected entry directly, which rules out an extra entry at
    // the end.
    EXPECT_EQ(line_row(s, "Mitä haluat kopeloida ? ", row), row) << "no other entry";
}

INSTANTIATE_TEST_SUITE_P(
    States, ClosetOffer,
    ::testing::Values(
        Offer{"fresh",
              {},
              {"1) Lannoittesäkki", "2) Luuta", "3) Ämpäri", "4) Rikkihappopullo", "5) Rulla Vikkeri-teippiä"}},
        Offer{"fertilizer held",
              {.fertilizer = 1},
              {"2) Luuta", "3) Ämpäri", "4) Rikkihappopullo", "5) Rulla Vikkeri-teippiä"}},
        Offer{"acid and tape held", {.tape = 1, .acid = 1}, {"1) Lannoittesäkki", "2) Luuta", "3) Ämpäri"}},
        Offer{"bomb carried", {.bomb = 1}, {"2) Luuta", "3) Ämpäri", "4) Rikkihappopullo"}},
        Offer{"after the blast", {.bombed = 1}, {"2) Luuta", "3) Ämpäri", "4) Rikkihappopullo"}}),
    kalvenkuru::testing::named_by([](const Offer& c) { return kalvenkuru::testing::case_name(c.name); }));

struct Take {
    const char* name;
    ClosetState state;
    const char* answer;
    const char* message;
    // A pointer to member lets a case name the slot it changes, and the test can then set it on a
    // copy of the state.
    float GameState::*slot;  // the one slot that changes, to 1; nullptr: none
};

void PrintTo(const Take& t, std::ostream* os) { *os << t.name; }

class ClosetTake : public GameTest, public ::testing::WithParamInterface<Take> {};

TEST_P(ClosetTake, EachAnswerUnderItsCondition) {
    const Take& t = GetParam();
    t.state.apply(game.state);
    // Copied after apply and before the run, so it holds the starting state; the one allowed
    // change is then added.
    GameState expected = game.state;
    if (t.slot) expected.*t.slot = 1;
    device.type(std::string("t\r") + t.answer + "\r");
    play(Location::CleaningCloset);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string("Mitä haluat kopeloida ? ") + t.answer, t.message));
    // Comparing every slot in SLOTS catches an answer that also changes something else, such as an
    // ingredient taken along with another.
    for (auto slot : SLOTS) EXPECT_EQ(game.state.*slot, expected.*slot);
}

constexpr const char* FERTILIZER =
    "Otat typpipitoisen lannoitesäkin. Mieltäsi askarruttaa, mihin Vikkeriilla oli tapana käyttää tällaisia.";
constexpr const char* TAPE = "Otat rullan aivan saatanan rumaa harmaata ilmastointiteippiä.";
constexpr const char* ACID = "Otat pullollisen rikkihappoa, joka on luonnollisesti vihreätä.";

// An entry that is not offered cannot be taken by typing its number either. With the fertilizer
// held, 1 is ignored while 5 still gives the tape, so each ingredient is tested by itself. A bomb,
// carried or exploded, blocks both 1 and 5. An empty message means that no response is printed.
INSTANTIATE_TEST_SUITE_P(
    Answers, ClosetTake,
    ::testing::Values(
        Take{"fertilizer", {}, "1", FERTILIZER, &GameState::has_fertilizer},
        Take{"tape", {}, "5", TAPE, &GameState::has_tape}, Take{"acid", {}, "4", ACID, &GameState::has_acid},
        Take{"tape with the fertilizer held", {.fertilizer = 1}, "5", TAPE, &GameState::has_tape},
        Take{"fertilizer twice", {.fertilizer = 1}, "1", "", nullptr},
        Take{"acid twice", {.acid = 1}, "4", "", nullptr},
        Take{"fertilizer with the bomb", {.bomb = 1}, "1", "", nullptr},
        Take{"tape with the bomb", {.bomb = 1}, "5", "", nullptr},
        Take{"fertilizer after the blast", {.bombed = 1}, "1", "", nullptr},
        Take{"tape after the blast", {.bombed = 1}, "5", "", nullptr},
        Take{"broom", {}, "2", "Periaatteesi on, ettei karski mies luudanvarteen tartu.", nullptr},
        Take{"bucket", {.bomb = 1}, "3", "Et myöskään ämpäriin koske, koska se on siivouksen johdannainen.", nullptr},
        Take{"no such thing", {}, "6", "", nullptr}),
    kalvenkuru::testing::named_by([](const Take& c) { return kalvenkuru::testing::case_name(c.name); }));

TEST_F(CleaningClosetTest, TheBombIsMadeHereOnceAndTheIngredientsDoNotComeBack) {
    // Takes fertilizer and tape, uses one on the other and opens the list again, all in one visit.
    device.type("t\r1\r").type("t\r5\r").type("k\rteippi\rlannoite\r").type("t\r");
    play(Location::CleaningCloset);
    EXPECT_EQ(game.state.has_bomb, 1);
    EXPECT_EQ(game.state.has_tape, 0);
    EXPECT_EQ(game.state.has_fertilizer, 0);
    // line_row gives 0 when the text is not found. Both ingredient slots are back at 0 here, so it
    // is has_bomb that keeps the entries away.
    EXPECT_EQ(line_row(device.last_screen(), "1) Lannoittesäkki"), 0);
    EXPECT_EQ(line_row(device.last_screen(), "5) Rulla Vikkeri-teippiä"), 0);
}

}  // namespace
}  // namespace kalvenkuru::testing
