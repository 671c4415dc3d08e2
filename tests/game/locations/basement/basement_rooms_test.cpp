// What the basement's four rooms share: their use command with its two
// questions and the tape-and-fertilizer step, and the shared letters.
#include "game/locations/basement/basement.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

struct RoomCase {
    Location room;
    const char* name;
    const char* use_on_prompt;
    const char* give_prompt;
};

const RoomCase ROOMS[] = {
    {Location::WitchCave, "WitchCave", "Mihin haluat käyttää ? ", "Mitä haluat antaa ? "},
    {Location::WellBottom, "WellBottom", "Mihin haluat käyttää ? ", "Mitä annat : "},
    {Location::ExcaliburCave, "ExcaliburCave", "Ja mihin ? ", "Mitä annat : "},
    {Location::Dungeon, "Dungeon", "Mihin haluat käyttää ? ", "Mitä annat : "},
};

class BasementRoom : public GameTest, public ::testing::WithParamInterface<RoomCase> {
protected:
    void SetUp() override { game.state.dungeon_lock_open = 1; }
    // The bottom of the well first tells of the jump and waits for a key.
    void enter() {
        if (GetParam().room == Location::WellBottom) device.type(" ");
    }
};

TEST_P(BasementRoom, UseAsksTwiceAndRunsTheCombineStep) {
    game.state.toilet_bombed = 1;
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    enter();
    device.type("k\rnuken pää\rnoita\r");
    EXPECT_EQ(play(GetParam().room), GetParam().room);
    EXPECT_TRUE(
        screen().ends_with(std::string("\nMitä haluat käyttää ? nuken pää\n") + GetParam().use_on_prompt + "noita\n"))
        << screen();
    EXPECT_EQ(game.state.use_what, "nuken pää");
    EXPECT_EQ(game.state.use_on, "noita");
    EXPECT_EQ(game.state.has_tape, 0);
    EXPECT_EQ(game.state.has_fertilizer, 0);
}

TEST_P(BasementRoom, TheBombCanBeMadeHere) {
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    enter();
    device.type("k\rteippi\rlannoite\r");
    play(GetParam().room);
    EXPECT_TRUE(contains(screen(), "nyt sinulla on pommi."));
    EXPECT_EQ(game.state.has_bomb, 1);
}

TEST_P(BasementRoom, SharedLetters) {
    struct Letter {
        const char* typed;
        std::string shows;
    };
    const Letter letters[] = {{"i\r", "Tavarat jotka omistat :\n" + run_of("▀", 23) + "\nrikkihappo\n"},
                              {"o\r", "Ohjeet:"},
                              {"l\raikakoneen rakennusopas\r", "Kirjassa on vain yksi lause"},
                              {"a\r", trimmed(GetParam().give_prompt)}};
    for (const Letter& letter : letters) {
        game.state.has_acid = 1;
        enter();
        device.type(letter.typed);
        play(GetParam().room);
        EXPECT_TRUE(contains(screen(), letter.shows)) << letter.typed << "\n" << screen();
    }
}

INSTANTIATE_TEST_SUITE_P(Rooms, BasementRoom, ::testing::ValuesIn(ROOMS),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
