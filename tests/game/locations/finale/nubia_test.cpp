/*
 * Types keys into the hub, the temple and the shop of Nubia and checks the screen text, the flags
 * in game.state and the location that comes back. A test queues keys on the device and then calls
 * hub(), temple() or run(), which goes on until the location returns or the keys run out. State
 * lives in the fixture's game, so flags set by one call are seen by the next call in the same
 * test. A further call starts the location from its top, while several uses queued before one call
 * are worked off inside it. The last suite links the hub, temple, menu, saving and loading into
 * one journey.
 */
#include <algorithm>

#include "game/locations/finale/finale.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"
#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

const char* const MONKEY = "Riuhdot vipua apinan raivolla, mutta mitään ei tapahdu.";
const char* const CLOCK_CONNECTED = "Kytket herätyskellon laitteeseen.";
const char* const BATTERY_CONNECTED = "Kytket pariston laitteeseen.";

class NubiaTest : public GameTest {
protected:
    // The location's own answer, or the location itself when the keys ran out in it.
    Location run(Location (*location)(Game&), Location self) {
        // A result equal to self covers two outcomes: the location returned itself, or it was
        // still asking or waiting when the keys ended. Tests that need to tell them apart look at
        // the screen as well.
        try {
            return location(game);
        } catch (const ProgramEnd&) {
            return self;
        }
    }
    Location hub() { return run(NubiaHub, Location::NubiaHub); }
    Location temple() { return run(Temple, Location::Temple); }
};

TEST_F(NubiaTest, HubDrawsItselfAndMarksTheFloor) {
    // Starts on another floor, so the 3 below can only come from entering the hub.
    game.state.floor = 1;
    hub();
    EXPECT_EQ(game.state.floor, 3);
    EXPECT_EQ(
        screen(),
        wrapped({"Nuubia, 3000 eKr.", run_of("▀", 17),
                 "Syöksyt pyörteen mukana muinaiseen Nuubiaan vuonna 3000 eKr. Sinulla on suuri ongelma, "
                 "koska sinun pitäisi päästä takaisin nykyaikaan.",
                 "", "Minne menet?", run_of("▀", 12), "1) Temppeli", "2) Nuubian liha & läski", "3) *MENU*", ">"}));
    // Cells are given as row, then column. The introduction wraps onto rows 3 and 4, so row 2
    // underlines the title, row 7 underlines the question on row 6, and row 8 is the first choice.
    EXPECT_EQ(cell(2, 1).colour, 1);
    EXPECT_EQ(cell(7, 1).colour, 5);
    EXPECT_EQ(cell(8, 1).colour, 7);
}

// Keys typed at the hub and the location expected from hub(). NubiaHub means that the keys ended
// without leading elsewhere.
struct HubChoice {
    const char* keys;
    Location ends_in;
};

class NubiaChoices : public NubiaTest, public ::testing::WithParamInterface<HubChoice> {};

TEST_P(NubiaChoices, AnswerLeadsOn) {
    device.type(GetParam().keys);
    EXPECT_EQ(hub(), GetParam().ends_in);
}

// Test names are made from the keys, and the test framework wants them distinct, so a new case
// needs its own key string. In "3\rx\r1\r" the 3 opens the menu, x makes it return, and 1 both
// ends the hub's wait and begins the next answer, which the last return completes. An answer may
// have blanks around it, but the name of a choice does not stand for its number.
INSTANTIATE_TEST_SUITE_P(
    Answers, NubiaChoices,
    ::testing::Values(HubChoice{"1\r", Location::Temple}, HubChoice{"2\r", Location::NubianShop},
                      HubChoice{" 2 \r", Location::NubianShop},
                      HubChoice{"x\r1\r", Location::Temple},        // unknown: the key that ends the wait is typed
                      HubChoice{"Temppeli\r", Location::NubiaHub},  // stays after its wait
                      HubChoice{"3\r6\r", Location::End},           // the menu's quit
                      HubChoice{"3\rx\r", Location::NubiaHub},      // the menu returns, the hub waits
                      HubChoice{"3\rx\r1\r", Location::Temple}),
    kalvenkuru::testing::named_by([](const HubChoice& c) { return kalvenkuru::testing::case_name(c.keys); }));

TEST_F(NubiaTest, MenuReturnsAndTheHubWaitsBeforeRedrawing) {
    // 3 opens the menu and 5 lists the inventory. The keys then run out in the wait, which leaves
    // the listing on the screen for the check.
    device.type("3\r5\r");
    hub();
    // the inventory listing is still shown while the hub waits
    EXPECT_EQ(row(1), "Tavarat jotka omistat :");
    // The first call was left by ProgramEnd, so this one runs the hub from its start and the title
    // is back on row 1.
    device.type(" ");
    hub();
    EXPECT_EQ(row(1), "Nuubia, 3000 eKr.");
}

TEST_F(NubiaTest, ShopIsClosed) {
    device.type(" ");
    EXPECT_EQ(run(NubianShop, Location::NubianShop), Location::NubiaHub);
    EXPECT_EQ(row(1), "Nuubian liha & läski");
    EXPECT_EQ(screen(),
              wrapped({"Nuubian liha & läski", run_of("▀", 20),
                       "Vesi herahtaa kielellesi jo pelkästä ajatuksesta : nuubian liha ja läski...MMMmmmm... "
                       "harmi vain että tämä puoti on nyt suljettu..."}));
}

// The counterpart of ShopIsClosed: without a key the shop keeps waiting, so the return to the hub
// there is owed to the key.
TEST_F(NubiaTest, ShopWaitsForAKey) { EXPECT_EQ(run(NubianShop, Location::NubianShop), Location::NubianShop); }

TEST_F(NubiaTest, TempleDrawsItself) {
    temple();
    EXPECT_EQ(screen(),
              wrapped({"Temppeli", run_of("▀", 8),
                       "Olet muinaisessa nuubialaisessa temppelissä. Keskellä temppeliä on oudon näköinen häkkyrä. "
                       "Seinillä on Pallervo:n kuvia(?).",
                       "", "Mitä teet ?"}));
}

TEST_F(NubiaTest, ExamineListAndItsTexts) {
    // t asks for the examine list and 1 picks its first entry. The keys end after the text, so the
    // prompt, list, answer and text are still on one screen.
    device.type("t\r1\r");
    temple();
    EXPECT_TRUE(contains(
        screen(), wrapped({"Mitä teet ? t", "", "Vilkuilet ympärillesi ja näet :", run_of("▀", 31), "1) Laite",
                           "2) Pallervo", "3) Tompero", "4) Vipu", "Mitä haluat tutkia lähemmin ? 1",
                           "Tutkit laitetta ja toteat, että tämähän on aikajatkumokierteeseen kytketty getkiradio. "
                           "Käyttökertamaksu : 1 kultaraha."})))
        << screen();
    for (const char* answer : {"2", "3"}) {
        // Each round is a new call of temple(), so the blank simply leads the answer " t", and
        // blanks around an answer are ignored.
        device.type(" ").type("t\r").type(answer).type("\r");
        temple();
        // Cut off everything before the answer: the list above it already holds both names, so a
        // search of the whole screen would succeed whatever text was shown.
        const std::string after = screen().substr(screen().find("lähemmin ? "));
        // One side must be a std::string; two char pointers would be compared by address.
        EXPECT_TRUE(contains(after, answer == std::string("2") ? "Pallervo" : "Tompero")) << after;
        EXPECT_TRUE(contains(after, "kuv")) << after;
    }
    // 5 is one past the four entries: the answer is echoed and no text follows.
    device.type(" ").type("t\r5\r");
    temple();
    EXPECT_EQ(screen().substr(screen().find("lähemmin ? ")), "lähemmin ? 5\n");
}

// Giving changes no possession: the first answer is stored in use_what, the field that using fills
// too, and the coin stays at 1 although it was named.
TEST_F(NubiaTest, GiveAsksTwoQuestionsAndThenOnlyWaits) {
    game.state.has_gold_coin = 1;
    device.type("a\rkultaraha\rpapille\r");
    temple();
    EXPECT_TRUE(contains(screen(), "Mitä teet ? a\n\nMitä haluat antaa ? kultaraha\nKenelle ? papille\n"));
    EXPECT_EQ(game.state.use_what, "kultaraha");
    EXPECT_EQ(game.state.has_gold_coin, 1);
    device.type(" ");
    temple();
    EXPECT_EQ(row(1), "Temppeli");
}

// Two answers typed after k, the exact message expected, and which of the three parts should end
// up in the device.
struct UseCase {
    const char* what;
    const char* on;
    const char* message;        // empty: nothing shown
    bool clock, battery, coin;  // connections made
};

class TempleUse : public NubiaTest, public ::testing::WithParamInterface<UseCase> {};

TEST_P(TempleUse, ConnectsOnlyWhatIsCarriedOntoTheDevice) {
    const UseCase& c = GetParam();
    // All three parts are carried in every case, so a connection made by the wrong words would
    // show in one of the six flags below.
    game.state.has_clock = game.state.has_battery = game.state.has_gold_coin = 1;
    device.type("k\r").type(c.what).type("\r").type(c.on).type("\r");
    temple();
    // Compares everything from the second answer to the end of the screen, so an unexpected
    // message fails as surely as an absent one. For the coin the rest is just "Mihin ? laite" and
    // a line end.
    const std::string after = screen().substr(screen().find("Mihin ? "));
    EXPECT_EQ(after, std::string("Mihin ? ") + c.on + "\n" + (*c.message ? std::string(c.message) + "\n" : ""));
    // A part moves rather than being copied: when its device flag becomes 1 its carried flag
    // becomes 0, and otherwise both stay as they were.
    EXPECT_EQ(game.state.device_clock_connected, c.clock ? 1 : 0);
    EXPECT_EQ(game.state.has_clock, c.clock ? 0 : 1);
    EXPECT_EQ(game.state.device_battery_connected, c.battery ? 1 : 0);
    EXPECT_EQ(game.state.has_battery, c.battery ? 0 : 1);
    EXPECT_EQ(game.state.device_coin_paid, c.coin ? 1 : 0);
    EXPECT_EQ(game.state.has_gold_coin, c.coin ? 0 : 1);
    // Both answers are stored as typed, even when nothing connects.
    EXPECT_EQ(game.state.use_what, c.what);
    EXPECT_EQ(game.state.use_on, c.on);
}

// Words must match exactly, capitals and endings included, and the order counts: the part comes
// first and the device second. The clock answers to two names.
INSTANTIATE_TEST_SUITE_P(
    Pairs, TempleUse,
    ::testing::Values(UseCase{"kello", "laite", CLOCK_CONNECTED, true, false, false},
                      UseCase{"herätyskello", "laite", CLOCK_CONNECTED, true, false, false},
                      UseCase{"Kello", "laite", "", false, false, false},
                      UseCase{"kello", "laitteeseen", "", false, false, false},
                      UseCase{"kello", "häkkyrä", "", false, false, false},
                      UseCase{"paristo", "laite", BATTERY_CONNECTED, false, true, false},
                      UseCase{"kultaraha", "laite", "", false, false, true},  // the coin drops in silently
                      UseCase{"laite", "kultaraha", "", false, false, false},
                      UseCase{"käsi", "laite", "", false, false, false}),
    kalvenkuru::testing::named_by([](const UseCase& c) { return kalvenkuru::testing::case_name(c.what, c.on); }));

TEST_F(NubiaTest, NothingConnectsWhatIsNotCarried) {
    // Nothing was put into the state, so the right words alone must not connect. The blanks end
    // the waits between the three uses, which all run in the single temple() call below.
    device.type("k\rkello\rlaite\r").type(" ").type("k\rparisto\rlaite\r").type(" ").type("k\rkultaraha\rlaite\r");
    temple();
    EXPECT_EQ(game.state.device_clock_connected, 0);
    EXPECT_EQ(game.state.device_battery_connected, 0);
    EXPECT_EQ(game.state.device_coin_paid, 0);
    EXPECT_EQ(screen().substr(screen().find("Mihin ? ")), "Mihin ? laite\n");
}

TEST_F(NubiaTest, TheClockConnectsOnceAndDoesNotComeBack) {
    game.state.has_clock = 1;
    // The second use names the same clock by its other name. As has_clock is already 0 by then,
    // the last screen ends after the answer with no message, where the first use had shown one.
    device.type("k\rkello\rlaite\r").type(" ").type("k\rherätyskello\rlaite\r");
    temple();
    EXPECT_EQ(screen().substr(screen().find("Mihin ? ")), "Mihin ? laite\n");
    EXPECT_EQ(game.state.has_clock, 0);
    EXPECT_EQ(game.state.device_clock_connected, 1);
}

TEST_F(NubiaTest, UseStillMakesTheBomb) {
    game.state.has_tape = game.state.has_fertilizer = 1;
    device.type("k\rteippi\rlannoite\r");
    temple();
    EXPECT_EQ(game.state.has_bomb, 1);
    EXPECT_TRUE(contains(screen(), "nyt sinulla on pommi."));
}

// Values for the three device flags. They are floats so that a case can hold 0.5, which must not
// count as connected.
struct LeverCase {
    float clock, battery, coin;
};

class TempleLever : public NubiaTest, public ::testing::WithParamInterface<LeverCase> {};

TEST_P(TempleLever, NeedsAllThreeConnections) {
    game.state.device_clock_connected = GetParam().clock;
    game.state.device_battery_connected = GetParam().battery;
    game.state.device_coin_paid = GetParam().coin;
    device.type("t\r4\r");
    // The test's own statement of the rule: exactly 1 in all three flags, so {1, 1, 0.5} belongs
    // to the refusing branch.
    const bool complete = GetParam().clock == 1 && GetParam().battery == 1 && GetParam().coin == 1;
    if (complete) {
        // Taken before the call, so that only screens presented by temple() are counted: one for
        // each of t, return, 4 and return.
        const std::size_t shown = device.screens().size();
        EXPECT_EQ(temple(), Location::TimeTravel);
        // the journey starts at once: no key wait, and the temple is not drawn again
        EXPECT_EQ(device.screens().size(), shown + 4);  // the four keys typed
        // The last screen presented equals what the console holds, so nothing was drawn after the
        // final key and left unshown.
        EXPECT_EQ(console.screen().cells, device.last_screen().cells);
    } else {
        EXPECT_EQ(temple(), Location::Temple);
        // The refusal is the last thing on the screen, and the temple then waits.
        EXPECT_EQ(screen().substr(screen().find("lähemmin ? ")), std::string("lähemmin ? 4\n") + MONKEY + "\n");
    }
}

INSTANTIATE_TEST_SUITE_P(Connections, TempleLever,
                         ::testing::Values(LeverCase{1, 1, 1}, LeverCase{0, 1, 1}, LeverCase{1, 0, 1},
                                           LeverCase{1, 1, 0}, LeverCase{0, 0, 0}, LeverCase{1, 1, 0.5f}),
                         kalvenkuru::testing::named_by([](const LeverCase& c) {
                             return kalvenkuru::testing::case_name("clock", c.clock, "battery", c.battery, "coin",
                                                                   c.coin);
                         }));

TEST_F(NubiaTest, BackAndTheSharedCommands) {
    device.type("p\r");
    EXPECT_EQ(temple(), Location::NubiaHub);
    game.state.has_mirror = 1;
    device.type("i\r");
    temple();
    EXPECT_EQ(screen(), wrapped({"Tavarat jotka omistat :", run_of("▀", 23), "peili"}));
    // The previous call ended in its wait and this one begins anew, so the blank only precedes the
    // command l. The line after it answers with the name of the book.
    device.type(" l\raikakoneen rakennusopas\r");
    temple();
    EXPECT_TRUE(contains(screen(), "Kirjassa on vain yksi lause"));
    device.type(" o\r");
    temple();
    EXPECT_EQ(row(1), "Kalvenkuru.");
}

// The three parts go in, one per visit, in every order, with a save in Nubia
// and a load at the fifth floor between the visits.
class DeviceOrder : public NubiaTest, public ::testing::WithParamInterface<std::array<int, 3>> {};

TEST_P(DeviceOrder, PartsGoInInAnyOrderAcrossSavesAndLoads) {
    TempDir dir;
    // Indexed by the numbers in the parameter: 0 is the clock, 1 the battery and 2 the coin.
    const char* const uses[] = {"k\rkello\rlaite\r", "k\rparisto\rlaite\r", "k\rkultaraha\rlaite\r"};
    game.state.has_clock = game.state.has_battery = game.state.has_gold_coin = 1;
    for (int part : GetParam()) {
        // from the hub into the temple, use one part, back, save in Nubia
        device.type("1\r").type(uses[part]).type(" ").type("p\r").type("3\r1\rnubia\r").type(" ");
        // play() follows the returned locations, from the hub to the temple and back. The blank
        // typed last ends the wait after saving, so the keys run out in the hub.
        ASSERT_EQ(play(Location::NubiaHub), Location::NubiaHub);
        // Wipes the flags, so whatever is found set after loading came out of the save.
        game.state = {};
        // a new game at the fifth floor loads the save and is back in Nubia
        device.type("9\r2\rnubia\r").type(" ");
        ASSERT_EQ(play(Location::FifthFloorHub), Location::NubiaHub);
        EXPECT_EQ(row(1), "Nuubia, 3000 eKr.");
        EXPECT_EQ(game.state.floor, 3);
    }
    EXPECT_EQ(game.state.device_clock_connected, 1);
    EXPECT_EQ(game.state.device_battery_connected, 1);
    EXPECT_EQ(game.state.device_coin_paid, 1);
    EXPECT_EQ(game.state.has_clock + game.state.has_battery + game.state.has_gold_coin, 0);
    // One string feeds two calls: hub() reads only "1\r" and returns the temple, and "t\r4\r"
    // stays queued for temple() to pull the lever.
    device.type("1\rt\r4\r");
    EXPECT_EQ(run(NubiaHub, Location::NubiaHub), Location::Temple);
    EXPECT_EQ(temple(), Location::TimeTravel);
}

// The six orders in which three parts can go in.
INSTANTIATE_TEST_SUITE_P(Orders, DeviceOrder,
                         ::testing::Values(std::array{0, 1, 2}, std::array{0, 2, 1}, std::array{1, 0, 2},
                                           std::array{1, 2, 0}, std::array{2, 0, 1}, std::array{2, 1, 0}),
                         kalvenkuru::testing::named_by([](const std::array<int, 3>& c) {
                             return kalvenkuru::testing::case_name(c[0], c[1], c[2]);
                         }));

}  // namespace
}  // namespace kalvenkuru::testing
