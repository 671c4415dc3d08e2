#include "game/locations/finale/finale.hpp"
#include "game/locations/finale/pauses.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

const char* const EATEN = "Lohikäärme hyökkää kimppuusi ja syö sinulta pään.";
const char* const VORTEX_START = "Huomaat edessäsi pelastuksen : Todennäköinen aika-avaruus-paradoksi-pyörre.";

class DragonTest : public GameTest {
protected:
    // The location's own answer, or the location itself when it was still
    // waiting for keys when they ran out. An end shows the last screen, as the
    // game loop does.
    Location run(Location (*location)(Game&), Location self) {
        try {
            const Location next = location(game);
            if (next == Location::End) console.present();
            return next;
        } catch (const ProgramEnd&) {
            return self;
        }
    }
    Location encounter() { return run(DragonEncounter, Location::DragonEncounter); }
    Location chase() { return run(DragonChase, Location::DragonChase); }
};

TEST_F(DragonTest, WithoutTheSwordThePlayerIsEatenAfterAKey) {
    console.set_color(0);  // as the maze leaves it
    device.type("4\r");
    EXPECT_EQ(encounter(), Location::End);
    EXPECT_TRUE(starts_with(row(1), "Yhtäkkiä eteesi ilmestyy seitsenpäinen lohikäärme"));
    EXPECT_EQ(cell(1, 1).colour, 7);
    EXPECT_EQ(row(3), EATEN);
    EXPECT_FALSE(contains(screen(), "Kohotat"));
    EXPECT_EQ(device.events_left(), 1u);  // only the key that ended the wait was taken
}

TEST_F(DragonTest, WithTheSwordTheTargetsAreShown) {
    game.state.has_excalibur = 1;
    encounter();
    EXPECT_TRUE(contains(screen(), "Kaivat esiin Excaliburin, miekkojen miekan"));
    const std::string targets =
        "Kohotat miekkasi ja lyöt lohikäärmettä :\n"
        "▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀▀\n"
        "1) Päähän\n2) Sydämeen\n3) Jalkaan\n4) Nivusiin\n5) Vasempaan munuaiseen\n6) Oikeaan munuaiseen\n"
        "7) Siipeen\n>\n";
    EXPECT_TRUE(contains(screen(), targets)) << screen();
}

struct Strike {
    const char* typed;
    bool wins;
};

class DragonStrikes : public DragonTest, public ::testing::WithParamInterface<Strike> {};

// Only "4" exactly wins, after a key; every other answer kills at once.
TEST_P(DragonStrikes, OnlyTheGroinWins) {
    game.state.has_excalibur = 1;
    device.type(GetParam().typed).type("\r").type(" ");
    if (GetParam().wins) {
        EXPECT_EQ(encounter(), Location::DragonChase);
        EXPECT_TRUE(contains(screen(), wrapped({"Karjaiset ja valtavalla voimalla isket miekan lohikäärmeen nivusiin. "
                                                "Lohikäärme päästää ulahduksen ja syttyy palamaan (?). Juokset "
                                                "lohikäärmeen ohi ja haistat, kuinka läski tummuu... ",
                                                "Ihmettelet hetken, että miksi tässä pelissä täytyy kaikkia huitoa "
                                                "nivusiin..."})));
        EXPECT_EQ(device.events_left(), 0u);
    } else {
        EXPECT_EQ(encounter(), Location::End);
        EXPECT_EQ(device.events_left(), 1u);  // no key wait
        // the death text is handed to the screen, which stays readable
        EXPECT_TRUE(contains(screen(), wrapped({"Survaiset lohikäärmettä, mutta lohikäärmeen vihreä veri vain roiskuu "
                                                "silmillesi ja sokeudut. Lohikäärme syö sinut suihinsa antaen "
                                                "jokaiselle seitsemälle päälleen yhtä paljon purtavaa..."})));
    }
}

INSTANTIATE_TEST_SUITE_P(Answers, DragonStrikes,
                         ::testing::Values(Strike{"4", true}, Strike{" 4 ", true}, Strike{"Nivusiin", false},
                                           Strike{"nivusiin", false}, Strike{"04", false}, Strike{"4)", false},
                                           Strike{"", false}, Strike{"1", false}, Strike{"7", false}),
                         kalvenkuru::testing::named_by([](const Strike& c) {
                             return kalvenkuru::testing::case_name(c.typed);
                         }));

// Row 1 of every screen shown while the dots run.
std::vector<std::string> run_rows(const std::vector<TextScreen>& screens) {
    std::vector<std::string> rows;
    for (const auto& s : screens) {
        const std::string r = screen_row(s, 1);
        if (r.rfind("Juokset.", 0) == 0) rows.push_back(r);
    }
    return rows;
}

// Screens waiting for the first key of a vortex answer.
int empty_questions(const std::vector<TextScreen>& screens) {
    int n = 0;
    for (const auto& s : screens) {
        // the prompt wraps over rows 3 to 5 below the two rows of the chase
        n += screen_row(s, 3).rfind(VORTEX_START, 0) == 0 && screen_row(s, 5) == ") ?" && screen_row(s, 6).empty();
    }
    return n;
}

TEST_F(DragonTest, TheRunGrowsDotByDot) {
    chase();
    const auto rows = run_rows(device.screens());
    ASSERT_EQ(rows.size(), 12u);
    for (std::size_t i = 0; i < rows.size(); ++i) EXPECT_EQ(rows[i], "Juokset." + std::string(i, '.'));
    EXPECT_NEAR(device.slept(), 12 * DOT_PAUSE, 1e-9);
    EXPECT_EQ(screen(), wrapped({"Huomaat, että lohikäärme on saanut tulen sammumaan ja jahtaa nyt sinua kymmenen "
                                 "kaverinsa kanssa.",
                                 "Huomaat edessäsi pelastuksen : Todennäköinen aika-avaruus-paradoksi-pyörre. "
                                 "Hyppäämällä tähän pyörteeseen voisit ehkä pelastautua lohikäärmeeltä. Hyppäätkö "
                                 "(k/e) ? "}));
    EXPECT_EQ(empty_questions(device.screens()), 1);
}

TEST_F(DragonTest, RunningDotsEndWithTheTwelfthDot) {
    console.print_line("Juokset.");
    running_dots(console);
    EXPECT_EQ(screen_row(console.screen(), 1), "Juokset.............");
    EXPECT_EQ(console.screen().cursor_row, 2);
}

TEST_F(DragonTest, OnlyLowerCaseKOrEAnswerTheVortex) {
    device.type("K\rE\rkyllä\r\rk\r");
    EXPECT_EQ(chase(), Location::NubiaHub);
    EXPECT_EQ(empty_questions(device.screens()), 5);    // each question on a screen of its own
    EXPECT_EQ(run_rows(device.screens()).size(), 12u);  // the run is not repeated
}

TEST_F(DragonTest, RefusingRunsAgainAndEndsInTheMincerAfterAKey) {
    device.type("e\r");
    EXPECT_EQ(chase(), Location::DragonChase);  // still waiting for the key
    EXPECT_EQ(run_rows(device.screens()).size(), 24u);
    EXPECT_NEAR(device.slept(), 24 * DOT_PAUSE, 1e-9);
    EXPECT_EQ(screen(), wrapped({"Kompastut ja lohikäärmeet saavuttavat sinut. Lohikäärmeet tunkevat sinut "
                                 "lihamyllyyn ja syövät spagetin kanssa."}));
}

TEST_F(DragonTest, RefusalEndsTheProgram) {
    device.type("e\r ");
    EXPECT_EQ(chase(), Location::End);
    EXPECT_EQ(device.events_left(), 0u);
}

struct AfterStrike {
    const char* keys;  // the strike, the key ending its pause, then what follows
    Location ends_in;
};

class KeyAfterStrike : public DragonTest, public ::testing::WithParamInterface<AfterStrike> {};

// The key that ends the pause after the winning strike is already typed at the vortex prompt.
TEST_P(KeyAfterStrike, IsTypedAtTheVortex) {
    game.state.has_excalibur = 1;
    device.type(GetParam().keys);
    EXPECT_EQ(play(Location::DragonEncounter), GetParam().ends_in);
}

INSTANTIATE_TEST_SUITE_P(Keys, KeyAfterStrike,
                         ::testing::Values(AfterStrike{"4\rk\r", Location::NubiaHub},
                                           AfterStrike{"4\r\rk\r", Location::NubiaHub},  // Enter: an empty answer
                                           AfterStrike{"4\rxk\r", Location::DragonChase}),
                         kalvenkuru::testing::named_by([](const AfterStrike& c) {
                             return kalvenkuru::testing::case_name(c.keys);
                         }));  // "xk"

}  // namespace
}  // namespace kalvenkuru::testing
