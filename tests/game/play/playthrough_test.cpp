// The whole game with a virtual clock: the walkthrough from the first key
// after start-up to the winning ending, and short games on the headless device
// from a loaded save to each of the other ways the program ends.

#include "game/locations/finale/maze_route.hpp"
#include "game/play/random.hpp"
#include "game/play/start.hpp"
#include "game/state/save_file.hpp"
#include "support/game_test.hpp"
#include "support/walkthrough_device.hpp"

namespace kalvenkuru::testing {
namespace {

class PlaythroughTest : public GameTest {
protected:
    // The game has the two pictures beside it.
    PlaythroughTest() { add_shipped_pictures(); }

    void walk(const std::string& directions) {
        for (char d : directions) device.press(arrow(d));
    }

    // The index of the first screen at or after `from` that shows the text, or -1.
    int first_screen_showing(const std::string& text, int from = 0) const {
        const auto& screens = device.screens();
        for (int i = from; i < static_cast<int>(screens.size()); ++i)
            if (contains(screen_text(screens[i]), text)) return i;
        return -1;
    }

    // The game goes on from a save made at the fifth-floor hub's menu.
    void load_at_fifth_floor(const GameState& saved) {
        ASSERT_EQ(write_save_file(files, "tallennus", saved), std::nullopt);
        device.type("9\r2\rtallennus\r").type(" ");
    }
};

// The walkthrough every check plays (tests/e2e/walkthrough.txt), its answers
// taken as the plain face takes them, on that face's device with the clock
// made virtual.
TEST(Playthrough, FromTheFirstKeyToTheMirror) {
    WalkthroughDevice device(walkthrough_answers());
    Console console(device);
    MemoryFiles files;
    copy_shipped_pictures(files);
    Game game{console, files, {}, seeded_random(5), find_location};

    Location reached = start_up(game);
    try {
        while (reached != Location::End) reached = game.find_location(reached)(game);
    } catch (const ProgramEnd&) {
    }
    EXPECT_EQ(reached, Location::End) << "the answers ran out first";

    // The road, screen by screen.
    auto first_screen_showing = [&](const std::string& text, int from) {
        const auto& screens = device.screens();
        for (int i = from; i < static_cast<int>(screens.size()); ++i)
            if (contains(screen_text(screens[i]), text)) return i;
        return -1;
    };
    int at = 0;
    for (const char* milestone : {"Ohjeet:",
                                  "Kerros :  5",
                                  "Siivouskomero",
                                  "nyt sinulla on pommi.",
                                  "Pummm.",
                                  "Sujautat taskuusi magneettikortin.",
                                  "Näin rakennat aikakoneen",
                                  "Mestaat julmasti nuken",
                                  " ╔═╦═╦═╗",
                                  "Kellarikerros",
                                  "Nautit pullon sisällön",
                                  "Tartut lujasti miekkaan käsiksi, ja tuhannen",
                                  "Koppaat tavallisen herätyskellon",
                                  "Kiipeät ylös kaivosta",
                                  "Hirviö kellistyy",
                                  "Annat miehelle sauhukkeen",
                                  "lukko tippuu lattialle",
                                  "Tunneli-kompleksi",
                                  "@",
                                  "seitsenpäinen lohikäärme",
                                  "Juokset............",
                                  "Nuubia, 3000 eKr.",
                                  "Kytket herätyskellon laitteeseen.",
                                  "Kytket pariston laitteeseen.",
                                  "Vedät vivusta",
                                  "Lennät läpi ajan",
                                  "Tipahdat pyörteestä",
                                  "Mitä siis käytät ? peili",
                                  "Kaivat nopeasti taskustasi peilin"}) {
        const int found = first_screen_showing(milestone, at);
        EXPECT_GE(found, 0) << "never shown after the last milestone: " << milestone;
        if (found >= 0) at = found;
    }

    // Two pictures, the opening one and the ending one, each in graphics mode and back.
    using Mode = WalkthroughDevice::Mode;
    EXPECT_EQ(device.mode_switches(), (std::vector<Mode>{Mode::Graphics, Mode::Text, Mode::Graphics, Mode::Text}));
    // The journey ran by the clock: 24 pauses of about two seconds.
    EXPECT_GE(device.slept(), 24 * 1.5);
    // The game ends on the empty text screen the ending picture leaves.
    for (int row = 1; row <= SCREEN_ROWS; ++row) EXPECT_EQ(screen_row(console.screen(), row), "") << row;
    EXPECT_EQ(game.state.floor, 3);
    EXPECT_EQ(game.state.has_mirror, 1);
}

// A game saved in the basement, with the dungeon open and its passage found.
GameState at_the_tunnel(float has_excalibur) {
    GameState s;
    s.floor = 1;
    s.dungeon_lock_open = 1;
    s.secret_passage_found = 1;
    s.has_excalibur = has_excalibur;
    return s;
}

struct Ending {
    const char* name;
    float has_excalibur;
    const char* after_maze;                // keys after the maze's exit
    std::vector<std::string> last_screen;  // the lines the game leaves, as printed
};

class OtherEndings : public PlaythroughTest, public ::testing::WithParamInterface<Ending> {};

// From a loaded save, through the tunnel to the dragon, and each way the dragon ends the game.
TEST_P(OtherEndings, DragonEndsTheGame) {
    const Ending& e = GetParam();
    load_at_fifth_floor(at_the_tunnel(e.has_excalibur));
    device.type("4\r").type("t\r1\rk\r").type("k\r");
    walk(shortest_way_out());
    device.type(e.after_maze);
    EXPECT_EQ(play(Location::FifthFloorHub), Location::End);
    EXPECT_EQ(device.events_left(), 0u);
    EXPECT_TRUE(contains(screen(), wrapped(e.last_screen))) << screen();
}

INSTANTIATE_TEST_SUITE_P(
    Deaths, OtherEndings,
    ::testing::Values(
        Ending{"NoSword", 0, " ", {"Lohikäärme hyökkää kimppuusi ja syö sinulta pään."}},
        Ending{"WrongTarget",
               1,
               "1\r",
               {">1",
                "Survaiset lohikäärmettä, mutta lohikäärmeen vihreä veri vain roiskuu silmillesi ja sokeudut. "
                "Lohikäärme syö sinut suihinsa antaen jokaiselle seitsemälle päälleen yhtä paljon purtavaa..."}},
        Ending{"RefusedVortex",
               1,
               "4\r e\r ",
               {"Kompastut ja lohikäärmeet saavuttavat sinut. Lohikäärmeet tunkevat sinut lihamyllyyn ja syövät "
                "spagetin kanssa."}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PlaythroughTest, EscInTheMazeEndsTheGame) {
    load_at_fifth_floor(at_the_tunnel(1));
    device.type("4\r").type("t\r1\rk\r").type("k\r");
    walk("DRR");
    device.type("\x1b");
    EXPECT_EQ(play(Location::FifthFloorHub), Location::End);
    EXPECT_EQ(device.events_left(), 0u);
    // the maze stays as it was: black, with the last window lit around the "@"
    EXPECT_EQ(console.screen().cells, device.last_screen().cells);
    EXPECT_EQ(cell(3, 4).character, '@');
    EXPECT_EQ(cell(3, 5).colour, 7);
    EXPECT_EQ(cell(3, 6).colour, 0);
}

TEST_F(PlaythroughTest, AnyOtherMoveAtTheGateEndsInFailure) {
    // A game saved in Nubia with the device complete, but no mirror.
    GameState s;
    s.floor = 3;
    s.device_clock_connected = s.device_battery_connected = s.device_coin_paid = 1;
    s.has_nail = 1;
    load_at_fifth_floor(s);
    device.type("1\r").type("t\r4\r").type("\r").type("peili\r");
    EXPECT_EQ(play(Location::FifthFloorHub), Location::End);
    EXPECT_EQ(device.events_left(), 0u);
    EXPECT_EQ(screen(),
              "Aijai... ei tainnut tehota. Nyt on kuitenkin tältä pojalta pää irti.\n"
              "Mitä tästä voimme oppia tulevia seikkailuja silmällä pitäen?\n"
              "Ainakin sen, että noidan saa suututtaa, mutta täytyy tietää miten noita\n"
              "lepytetään(/tapetaan)...\n");
    // on the way the carried nail was listed, and the empty answer only asked again
    const int answered = first_screen_showing("Mitä siis käytät ? peil");
    ASSERT_GE(answered, 0);
    EXPECT_TRUE(contains(screen_text(device.screens()[answered]),
                         "loitsun.\n\nnaula\nMitä siis käytät ?\nMitä siis käytät ? peil"));
}

}  // namespace
}  // namespace kalvenkuru::testing
