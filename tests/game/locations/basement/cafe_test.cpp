#include "game/locations/basement/basement.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using CafeTest = GameTest;

const char* const MOCKING = "Hei, herätys. Eihän tuollainen pelota edes naapurin marsua.";
const char* const LOOTED =
    "Sinulla ei ole tänne enää mitään asiaa. Kolmisarvinen hirviö kieriskelee lattialla tuskissaan nivusiaan "
    "pidellen...";

TEST_F(CafeTest, DrawsTheCafeAndAsks) {
    device.type("x\r");
    EXPECT_EQ(cafe_question(game), std::nullopt);
    // nothing waits in the café itself: the hub does, with this on screen
    EXPECT_EQ(device.events_left(), 0u);
    EXPECT_EQ(console.screen().cursor_row, 10);
    device.type(" ");
    console.wait_key();
    EXPECT_EQ(row(1), "Kahvila");
    EXPECT_EQ(row(2), run_of("▀", 7));
    EXPECT_EQ(cell(2, 7).colour, 1);
    EXPECT_EQ(row(3).rfind("Ihmettelet hieman, mitä kahvila tekee", 0), 0u);
    EXPECT_EQ(row(5), "Myyjänä toimii kolmisarvinen hirviö.");
    EXPECT_EQ(cell(5, 37).character, ' ');
    EXPECT_EQ(row(6), "");
    EXPECT_EQ(row(7).rfind("Muistat kuitenkin olevasi täysin pennitön.", 0), 0u);
    EXPECT_EQ(row(9), "Ryöstätkö kahvilan. (k/e) ? x");
    EXPECT_EQ(row(10), "");
}

struct Robbery {
    const char* weapon;
    float sledgehammer, truncheon, excalibur;
    const char* threat;  // empty: the monster is not impressed
};

class CafeRobbery : public GameTest, public ::testing::WithParamInterface<Robbery> {};

TEST_P(CafeRobbery, OnlyAWeaponCarriedScaresTheMonster) {
    const Robbery& c = GetParam();
    game.state.has_sledgehammer = c.sledgehammer;
    game.state.has_truncheon = c.truncheon;
    game.state.has_excalibur = c.excalibur;
    game.state.use_what = "vanha";
    device.type(std::string("k\r") + c.weapon + "\r");
    EXPECT_EQ(cafe_question(game), std::nullopt);
    device.type(" ");
    console.wait_key();
    const std::string s = screen();
    const bool robbed = *c.threat != '\0';
    const std::string asked = trimmed(std::string("Mitä välinettä käytät uhkailuun ? ") + c.weapon) + "\n";
    if (robbed) {
        EXPECT_TRUE(s.ends_with(asked + wrapped_line(c.threat) + "\n" +
                                "Hirviö kellistyy (kirjaimellisesti), ja saat saaliiksi :\n\n"
                                "Savukkeen (merkkiä Kulvo Full Flavor)\nKupillisen Juhlamokkaa\n"))
            << s;
    }
    if (!robbed) {
        EXPECT_TRUE(s.ends_with(asked + MOCKING + "\n")) << s;
    }
    EXPECT_EQ(game.state.has_cigarette, robbed ? 1 : 0);
    EXPECT_EQ(game.state.cafe_looted, robbed ? 1 : 0);
    // the weapon is kept, and the answer is the last thing used
    EXPECT_EQ(game.state.has_sledgehammer, c.sledgehammer);
    EXPECT_EQ(game.state.has_truncheon, c.truncheon);
    EXPECT_EQ(game.state.has_excalibur, c.excalibur);
    EXPECT_EQ(game.state.use_what, c.weapon);
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, CafeRobbery,
    ::testing::Values(
        Robbery{"leka", 1, 0, 0,
                "Menet uhkailemaan hirviötä lekalla, ja kun hän ei suostu vaatimuksiisi, humautat häntä lekalla "
                "nivusiin..."},
        Robbery{"pamppu", 0, 1, 0,
                "Menet uhkailemaan hirviötä pampulla, ja kun hän ei suostu vaatimuksiisi, kopautat häntä pampulla "
                "nivusiin..."},
        Robbery{"excalibur", 0, 0, 1,
                "Menet uhkailemaan hirviötä excaliburilla, ja kun hän ei suostu vaatimuksiisi, sivallat häntä "
                "miekalla nivusiin..."},
        Robbery{"leka", 0, 1, 1, ""}, Robbery{"Leka", 1, 1, 1, ""}, Robbery{"miekka", 1, 1, 1, ""},
        Robbery{"pamppu", 1, 0, 1, ""}, Robbery{"", 1, 1, 1, ""}, Robbery{"nyrkki", 0, 0, 0, ""}),
    kalvenkuru::testing::named_by([](const Robbery& c) {
        return kalvenkuru::testing::case_name(c.weapon, c.sledgehammer, c.truncheon, c.excalibur);
    }));

TEST_F(CafeTest, OneThreatOnlyEvenWithEveryWeapon) {
    game.state.has_sledgehammer = game.state.has_truncheon = game.state.has_excalibur = 1;
    device.type("k\rpamppu\r");
    cafe_question(game);
    const std::string s = flat(console.screen());
    EXPECT_TRUE(contains(s, "kopautat häntä pampulla"));
    EXPECT_FALSE(contains(s, "humautat"));
    EXPECT_FALSE(contains(s, "sivallat"));
}

TEST_F(CafeTest, ARobbedCafeTurnsThePlayerAwayAfterAKey) {
    game.state.cafe_looted = 1;
    device.type("k\r");
    EXPECT_EQ(cafe_question(game), Location::BasementHub);
    EXPECT_EQ(row(1), "Kahvila");
    EXPECT_EQ(row(3).rfind("Sinulla ei ole tänne enää mitään asiaa.", 0), 0u);
    EXPECT_FALSE(contains(screen(), "Ryöstätkö"));
    // the key that ended the wait is left for the hub's prompt
    EXPECT_EQ(console.poll_key(), "k");
    EXPECT_EQ(game.state.has_cigarette, 0);
}

TEST_F(CafeTest, DecliningGoesBackAfterAKey) {
    device.type("e\r").type(" ");
    EXPECT_EQ(cafe_question(game), Location::BasementHub);
    EXPECT_EQ(row(10), "Päätät pysyä lainkuuliaisena.");
    EXPECT_EQ(game.state.cafe_looted, 0);
}

TEST_F(CafeTest, OtherAnswersLeaveAtOnceWithoutAWord) {
    for (const char* answer : {"K\r", "\r", "kyllä\r"}) {
        device.type(answer);
        EXPECT_EQ(cafe_question(game), std::nullopt);
        EXPECT_EQ(screen_row(console.screen(), 10), "");
    }
}

TEST_F(CafeTest, TheHubWaitsWithTheCafesLastTextOnScreen) {
    device.type("3\rk\rmiekka\r");
    EXPECT_EQ(play(Location::BasementHub), Location::BasementHub);
    EXPECT_EQ(row(1), "Kahvila");
    EXPECT_TRUE(screen().ends_with(std::string(MOCKING) + "\n"));
    // one key later the hub is drawn again, and the café can be tried anew
    device.type("3\rk\rmiekka\r").type("3");
    play(Location::BasementHub);
    EXPECT_EQ(row(1), "             Kalvenkuru");
    EXPECT_EQ(row(19), " > 3");
}

TEST_F(CafeTest, ARobberyFromTheHubAndTheCafeAfterwards) {
    game.state.has_truncheon = 1;
    device.type("3\rk\rpamppu\r").type("3\r").type(" ");
    play(Location::BasementHub);
    EXPECT_EQ(game.state.cafe_looted, 1);
    EXPECT_EQ(game.state.has_cigarette, 1);
    EXPECT_TRUE(contains(all_screens(device), LOOTED));
    EXPECT_EQ(row(1), "             Kalvenkuru");
}

}  // namespace
}  // namespace kalvenkuru::testing
