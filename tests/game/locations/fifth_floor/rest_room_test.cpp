/*
 * Tests the rest room, whose shelf shows one of four books and moves on with each look, and whose
 * toy pile gives a doll. Entering the room draws a random fraction that picks the first book;
 * later looks go round in order without drawing again. The helpers collect what each look showed
 * from the recorded screens, so that a whole series of looks can be compared with a list. Once the
 * guide is taken, the cookbook stands in its place.
 */
#include <vector>

#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using RestRoomTest = GameTest;

constexpr const char* LOOK = "Mitä haluat tutkia lähemmin ? ";
constexpr const char* MEMOIRS = "Pallervo:n muistelmat. Ei kiinnosta.";
constexpr const char* TIRVANKO = "Tirvanko. Ei kiinnosta.";
constexpr const char* BIOGRAPHY = "Vorskin elämäkerta. Ei kiinnosta.";
// Taking the guide prints this text, which is too long for one row, so comparisons by row must go
// through first_row.
constexpr const char* GUIDE =
    "Näin rakennat aikakoneen kolmessa minuutissa. Hmmmm... Kirja kerää välittömästi mielenkiintosi ja päätät "
    "laittaa murikan taskuusi.";
constexpr const char* COOKBOOK = "Maukasta ruokaa kasviksista. Oksennat.";
constexpr const char* NOTHING_MORE = "Et löydä kasasta muuta mielenkiintoista.";

// The row a line starts with on the screen.
std::string first_row(const std::string& text) {
    // In code page 437 each character is one byte, so the cut falls on a screen column and cannot
    // split a letter such as ä, which takes two bytes in UTF-8.
    std::string codes = utf8_to_cp437(text).substr(0, SCREEN_COLUMNS);
    while (!codes.empty() && codes.back() == ' ') codes.pop_back();
    return cp437_to_utf8(codes);
}

// The first row of what each screen showed right after the examine answer, in order.
std::vector<std::string> responses(const HeadlessDevice& device, const std::string& answer) {
    std::vector<std::string> seen;
    for (const auto& s : device.screens()) {
        const int asked = line_row(s, LOOK + answer);
        // Screens that show the typed answer with nothing below it yet are skipped, so that they
        // add no empty entries.
        if (asked != 0 && !row_is_empty(s, asked + 1)) seen.push_back(screen_row(s, asked + 1));
    }
    return seen;
}

// The number of books also sets how many times the shelf is examined.
struct Shelf {
    double r;
    std::vector<std::string> books;  // what each look at the shelf shows, in order
};

class RestRoomShelf : public GameTest, public ::testing::WithParamInterface<Shelf> {};

TEST_P(RestRoomShelf, StartsFromTheDrawnBookAndCycles) {
    // The fraction has to be set before play(), because the room draws it on entry.
    r = GetParam().r;
    for (std::size_t i = 0; i < GetParam().books.size(); ++i) device.type("t\r2\r");
    play(Location::RestRoom);
    std::vector<std::string> expected;
    for (const auto& text : GetParam().books) expected.push_back(first_row(text));
    EXPECT_EQ(responses(device, "2"), expected);
}

// The four books share the range from 0 to 1 evenly: 0.25 times 4 is 1, which skips one book and
// starts at the second, and 0.9999 still gives the fourth. The eight looks from 0.0 pass the
// fourth place twice, first with the guide and then with the cookbook.
INSTANTIATE_TEST_SUITE_P(
    Starts, RestRoomShelf,
    ::testing::Values(Shelf{0.0, {MEMOIRS, TIRVANKO, BIOGRAPHY, GUIDE, MEMOIRS, TIRVANKO, BIOGRAPHY, COOKBOOK}},
                      Shelf{0.25, {TIRVANKO}}, Shelf{0.5, {BIOGRAPHY}}, Shelf{0.75, {GUIDE, MEMOIRS}},
                      Shelf{0.9999, {GUIDE}}),
    kalvenkuru::testing::named_by([](const Shelf& c) { return kalvenkuru::testing::case_name("r", c.r); }));

TEST_F(RestRoomTest, TakingTheGuideShowsItsTextAloneAndKeepsIt) {
    // 0.8 times 4 is 3.2, so three books are skipped and the guide comes first.
    r = 0.8;
    device.type("t\r2\r");
    play(Location::RestRoom);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string(LOOK) + "2", GUIDE));
    EXPECT_EQ(game.state.has_guide, 1);
}

TEST_F(RestRoomTest, EveryExamineMovesTheShelfButOtherCommandsDoNot) {
    r = 0.0;  // book 1 at the first examine
    // The toy pile moves the shelf from book 1 to 2 and the unknown answer x moves it to 3. Help
    // and inventory leave it there, so the last look shows the third book, the biography.
    device.type("t\r1\r").type("t\rx\r").type("o\r").type(" ").type("i\r").type("t\r2\r");
    play(Location::RestRoom);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string(LOOK) + "2", BIOGRAPHY));
}

TEST_F(RestRoomTest, EachEntryDrawsANewStartingBookOnlyOnce) {
    int draws = 0;
    double value = 0.0;
    // Replaces the fixture's source of random numbers with one that counts its calls; value can be
    // changed between visits.
    game.random_fraction = [&] {
        ++draws;
        return value;
    };
    device.type("t\r2\r").type("x\r").type("t\r2\r");
    play(Location::RestRoom);
    // The unknown command x brings the prompt back without a new entry, so there is still one
    // draw.
    EXPECT_EQ(draws, 1);
    EXPECT_EQ(responses(device, "2"), (std::vector<std::string>{MEMOIRS, TIRVANKO}));

    value = 0.5;  // leave and come back
    device.type("p\r");
    EXPECT_EQ(RestRoom(game), Location::FifthFloorHub);
    device.type("t\r2\r");
    play(Location::RestRoom);
    // The visit that was left at once with p drew a number too, though no book was looked at: one
    // draw in the first visit, one in that, and one in the last.
    EXPECT_EQ(draws, 3);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string(LOOK) + "2", BIOGRAPHY));
}

// The beheaded mark matters even when no doll is carried, because it keeps the pile from giving a
// second one.
struct ToyPile {
    float has_doll;
    float beheaded;
    const char* message;
    float doll_after;
};

class RestRoomToys : public GameTest, public ::testing::WithParamInterface<ToyPile> {};

TEST_P(RestRoomToys, TheDollOnceAndNeverAfterTheGuillotine) {
    game.state.has_doll = GetParam().has_doll;
    game.state.doll_beheaded = GetParam().beheaded;
    device.type("t\r1\r");
    play(Location::RestRoom);
    EXPECT_TRUE(answered_with(device.last_screen(), std::string(LOOK) + "1", GetParam().message));
    EXPECT_EQ(game.state.has_doll, GetParam().doll_after);
}

// The last case is the state after the guillotine: the doll is gone from the pocket, but the pile
// stays empty for good.
INSTANTIATE_TEST_SUITE_P(
    States, RestRoomToys,
    ::testing::Values(ToyPile{0, 0,
                              "Muistat, että isäsi ei koskaan antanut sinun leikkiä nukeilla, joten koppaat yhden "
                              "taskuusi.",
                              1},
                      ToyPile{1, 0, NOTHING_MORE, 1}, ToyPile{0, 1, NOTHING_MORE, 0}),
    kalvenkuru::testing::named_by([](const ToyPile& c) {
        return kalvenkuru::testing::case_name("doll", c.has_doll, "beheaded", c.beheaded);
    }));

TEST_F(RestRoomTest, TheEveningPaperAndTheList) {
    device.type("t\r3\r");
    play(Location::RestRoom);
    const TextScreen& s = device.last_screen();
    const int heading = line_row(s, "Tutkit huonetta ja toteat : ");
    EXPECT_EQ(line_row(s, "1) Lelukasa", heading), heading + 2);
    EXPECT_EQ(line_row(s, "2) Kirjahylly", heading), heading + 3);
    EXPECT_EQ(line_row(s, "3) Iltaturinat", heading), heading + 4);
    EXPECT_TRUE(answered_with(s, std::string(LOOK) + "3",
                              "Etusivulla lukee : Mies mätäni, korttikauppa evakkoon. Sivut ovat liimautuneet kiinni. "
                              "Ei kiinnosta."));
}

}  // namespace
}  // namespace kalvenkuru::testing
