// The automatic save over whole games on the headless device: what it holds
// after each way a game can end, how a continued game begins, and that its
// failures never change the game.

#include <array>
#include <cmath>

#include "game/engine/automatic_save_keeper.hpp"
#include "game/locations/finale/maze_route.hpp"
#include "game/state/save_file.hpp"
#include "support/game_test.hpp"
#include "support/memory_automatic_save_store.hpp"

namespace kalvenkuru::testing {
namespace {

using Slots = std::array<float, SLOT_COUNT>;

Slots slots_of(const GameState& state) {
    Slots slots{};
    for (int i = 0; i < SLOT_COUNT; ++i) slots[i] = state.*SLOTS[i];
    return slots;
}

std::vector<std::uint8_t> save_bytes(const GameState& state) {
    return MemoryAutomaticSaveStore::file_of(SAVE_FILE_MINIMUM, save_values(state));
}

std::optional<Slots> slots_in(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return std::nullopt;
    GameState state;
    load_values(*bytes, state);
    return slots_of(state);
}

class AutomaticSaveTest : public GameTest {
protected:
    MemoryAutomaticSaveStore kept;

    AutomaticSaveTest() { add_shipped_pictures(); }

    ProgramEnd run(bool continue_game) {
        return play_game(device, files, GameStart{[] { return 0.5; }, &kept, continue_game});
    }
    void keep(const GameState& state) { kept.bytes = save_bytes(state); }
    // "out" is the shortest way out of the maze.
    void walk(const std::string& directions) {
        for (char d : directions == "out" ? shortest_way_out() : directions) device.press(arrow(d));
    }
};

GameState on_floor(float floor) {
    GameState s;
    s.floor = floor;
    return s;
}

// In the basement with the dungeon open and its passage found: the tunnel is near.
GameState at_the_tunnel(float has_excalibur) {
    GameState s = on_floor(1);
    s.elevator_unlocked = 1;
    s.dungeon_lock_open = s.secret_passage_found = 1;
    s.has_excalibur = has_excalibur;
    return s;
}

GameState with_the_device_complete(float has_mirror) {
    GameState s = on_floor(3);
    s.device_clock_connected = s.device_battery_connected = s.device_coin_paid = 1;
    s.has_mirror = has_mirror;
    return s;
}

GameState with_fertilizer(GameState s) {
    s.has_fertilizer = 1;
    return s;
}

struct GameEnding {
    const char* name;
    GameState continued;    // the kept game a continued game takes up
    const char* keys;       // after the opening picture's key
    const char* maze_walk;  // arrows in the maze ("out": the way out), then `after_maze`
    const char* after_maze;
    std::optional<GameState> left;  // what the automatic save holds afterwards; none: removed
};

class WaysAGameEnds : public AutomaticSaveTest, public ::testing::WithParamInterface<GameEnding> {};

TEST_P(WaysAGameEnds, LeaveTheAutomaticSaveAsAPlayerWouldWantIt) {
    const GameEnding& e = GetParam();
    keep(e.continued);
    device.type(" ").type(e.keys);
    walk(e.maze_walk);
    device.type(e.after_maze);
    const ProgramEnd end = run(true);
    EXPECT_EQ(device.events_left(), 0u);
    EXPECT_EQ(end.note, "");
    ASSERT_EQ(kept.bytes.has_value(), e.left.has_value());
    if (e.left) {
        EXPECT_EQ(slots_in(kept.bytes), slots_of(*e.left));
    }
}

INSTANTIATE_TEST_SUITE_P(
    AutomaticSaveStore, WaysAGameEnds,
    ::testing::Values(
        // The fertilizer is taken in the closet and carried back to the hub, which keeps it.
        GameEnding{"QuitFromTheMenu", on_floor(5), "4\rt\r1\r p\r9\r6\r", "", "", with_fertilizer(on_floor(5))},
        // Stopped from outside in the closet: the fertilizer, taken since the hub, is kept from memory.
        GameEnding{"StoppedInARoom", on_floor(5), "4\rt\r1\r ", "", "", with_fertilizer(on_floor(5))},
        GameEnding{"StoppedAtAPrompt", on_floor(5), "4\rt\r1\r k\r", "", "", with_fertilizer(on_floor(5))},
        // The maze and the dragon keep nothing: the basement hub's save stays.
        GameEnding{"EscInTheMaze", at_the_tunnel(1), "4\rt\r1\rk\rk\r", "DRR", "\x1b", at_the_tunnel(1)},
        GameEnding{"EatenWithoutTheSword", at_the_tunnel(0), "4\rt\r1\rk\rk\r", "out", " ", at_the_tunnel(0)},
        GameEnding{"BlindedByTheDragon", at_the_tunnel(1), "4\rt\r1\rk\rk\r", "out", "1\r", at_the_tunnel(1)},
        GameEnding{"TheVortexRefused", at_the_tunnel(1), "4\rt\r1\rk\rk\r", "out", "4\r e\r ", at_the_tunnel(1)},
        GameEnding{"TheWrongMoveAtTheGate", with_the_device_complete(0), "1\rt\r4\r\rpeili\r", "", "",
                   with_the_device_complete(0)},
        GameEnding{"Won", with_the_device_complete(1), "1\rt\r4\r\rpeili\r  ", "", "", std::nullopt}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomaticSaveTest, ANewGameLeavesAnOlderSaveAloneUntilItsFirstHubReplacesIt) {
    const GameState older = with_fertilizer(on_floor(1));
    keep(older);
    device.type("  ");  // the picture and the story; stopped at the help
    run(false);
    EXPECT_EQ(slots_in(kept.bytes), slots_of(older));
    EXPECT_EQ(kept.writes, 0);

    device.type("   ").type("7\r ").type("x\r ");  // the hub, drawn three times with nothing changed
    run(false);
    EXPECT_EQ(slots_in(kept.bytes), slots_of(on_floor(5)));
    // Once for the three draws, and once more when the input ended: a stop
    // always writes, since another game may have written the store since.
    EXPECT_EQ(kept.writes, 2);
}

TEST_F(AutomaticSaveTest, AStoreThatWritesBehindTheGamesBackIsWrittenAtEveryHub) {
    kept.follows = true;
    device.type("   ").type("4\rt\r1\r ");
    run(false);  // the page closed in the closet: the fertilizer was kept behind the game's back
    kept.bytes = save_bytes(with_fertilizer(on_floor(5)));
    kept.writes = 0;

    device.type("   ").type("7\r ");  // a new game, its hub drawn twice as it was, then stopped
    run(false);
    EXPECT_EQ(slots_in(kept.bytes), slots_of(on_floor(5)));
    EXPECT_EQ(kept.writes, 3);
}

TEST_F(AutomaticSaveTest, AContinuedGameStandsAtItsHubAsALoadFromTheMenuWould) {
    const GameState saved = with_fertilizer(at_the_tunnel(1));
    ASSERT_EQ(write_save_file(files, "peli", saved), std::nullopt);
    device.type("   ").type("9\r2\rpeli\r ");
    run(false);
    const TextScreen loaded = device.last_screen();

    HeadlessDevice continued_device;
    continued_device.type(" ");
    keep(saved);
    play_game(continued_device, files, GameStart{[] { return 0.5; }, &kept, true});
    // The picture, then straight to the hub: no story, no help.
    EXPECT_EQ(continued_device.mode_switches().size(), 2u);
    EXPECT_EQ(continued_device.screens().size(), 1u);
    EXPECT_EQ(screen_text(continued_device.last_screen()), screen_text(loaded));
}

struct NothingToContinue {
    const char* name;
    std::optional<std::vector<std::uint8_t>> kept;
    std::optional<FileError> failure;
    const char* note;
    bool set_aside = false;  // the kept bytes were moved out of the way
};

std::vector<std::uint8_t> save_on_floor(float floor) { return save_bytes(with_fertilizer(on_floor(floor))); }

class ContinueWithNothingKept : public AutomaticSaveTest, public ::testing::WithParamInterface<NothingToContinue> {};

TEST_P(ContinueWithNothingKept, BeginsANewGameAndSaysSoOnTheStorysLastLine) {
    const NothingToContinue& c = GetParam();
    kept.bytes = c.kept;
    kept.failure = c.failure;
    device.type("   ");
    const ProgramEnd end = run(true);
    const auto& screens = device.screens();
    ASSERT_GE(screens.size(), 3u);
    EXPECT_TRUE(contains(screen_text(screens[0]), "Oikeus tuomitsi sinut"));
    EXPECT_EQ(screen_row(screens[0], SCREEN_ROWS), "Jatkettavaa peliä ei ole tallessa, joten alkaa uusi peli.");
    EXPECT_TRUE(contains(screen_text(screens[1]), "Ohjeet:"));
    EXPECT_TRUE(contains(screen_text(device.last_screen()), "Kerros :  5"));
    EXPECT_EQ(end.note, c.note);
    if (c.set_aside) {
        EXPECT_EQ(kept.set_aside_bytes, c.kept) << "the unusable save is kept aside as it was";
        EXPECT_EQ(slots_in(kept.bytes), slots_of(on_floor(5))) << "and the new game's hub is kept";
    }
}

constexpr const char* SET_ASIDE =
    "the automatic save (memory) could not be used, so a new game began; it was set aside as memory.bad";

INSTANTIATE_TEST_SUITE_P(
    AutomaticSaveStore, ContinueWithNothingKept,
    ::testing::Values(NothingToContinue{"NoSave", std::nullopt, std::nullopt, ""},
                      // A save that names no hub has nowhere to go on from, and was not the game's.
                      NothingToContinue{"NoHub", save_on_floor(0), std::nullopt, SET_ASIDE, true},
                      NothingToContinue{"UnknownFloor", save_on_floor(4), std::nullopt, SET_ASIDE, true},
                      NothingToContinue{"FloorNotANumber", save_on_floor(std::nanf("")), std::nullopt, SET_ASIDE, true},
                      NothingToContinue{"ShortFile", std::vector<std::uint8_t>(100, 0x40), std::nullopt, SET_ASIDE,
                                        true},
                      NothingToContinue{"Unreadable", save_on_floor(5), FileError::AccessDenied,
                                        "the automatic save could not be read, so a new game began (memory): "
                                        "Path/File access error\n"
                                        "the automatic save could not be written, so --continue takes up an "
                                        "older game or none (memory): Path/File access error"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AutomaticSaveTest, AStoreHeldByAnotherGameIsNeitherTakenUpNorWritten) {
    keep(with_fertilizer(on_floor(5)));
    const std::vector<std::uint8_t> other_game = *kept.bytes;
    kept.held = true;
    device.type("   4\rt\r1\r p\r");
    const ProgramEnd end = run(true);
    EXPECT_EQ(screen_row(device.screens()[0], SCREEN_ROWS),
              "Jatkettavaa peliä ei ole tallessa, joten alkaa uusi peli.");
    EXPECT_EQ(kept.writes, 0);
    EXPECT_EQ(kept.bytes, other_game);
    EXPECT_EQ(end.note,
              "another game running at the same time keeps its automatic save in memory, so this game was not kept");
}

TEST_F(AutomaticSaveTest, AStoreThatFailsChangesNothingTheGameShows) {
    const char* keys = "   4\rt\r1\r p\r9\r1\rpeli\r 9\r6\r";
    device.type(keys);
    run(false);
    const std::vector<TextScreen> with_a_working_store = device.screens();

    HeadlessDevice failing_device;
    failing_device.type(keys);
    MemoryAutomaticSaveStore full;
    full.failure = FileError::DiskFull;
    const ProgramEnd end = play_game(failing_device, files, GameStart{[] { return 0.5; }, &full, false});
    ASSERT_EQ(failing_device.screens().size(), with_a_working_store.size());
    for (std::size_t i = 0; i < with_a_working_store.size(); ++i)
        EXPECT_EQ(failing_device.screens()[i].cells, with_a_working_store[i].cells) << "screen " << i;
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.note,
              "the automatic save could not be written, so --continue takes up an older game or none (memory): "
              "Disk full");
    EXPECT_EQ(end_message(end), "kalvenkuru: " + end.note + "\n");
}

// The page says it in its own language: the end's note is left to it.
TEST_F(AutomaticSaveTest, AFaceThatTellsTheAutomaticSaveItselfHasNoNoteOfIt) {
    device.type("   4\rt\r1\r p\r9\r6\r");
    MemoryAutomaticSaveStore full;
    full.failure = FileError::DiskFull;
    GameStart start{[] { return 0.5; }, &full, false};
    start.face_tells_automatic_save = true;
    const ProgramEnd end = play_game(device, files, start);
    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.note, "");
}

TEST_F(AutomaticSaveTest, AStoreThatFollowsEveryWaitIsToldTheGameAsItStands) {
    kept.follows = true;
    device.type("  ");
    run(false);
    EXPECT_FALSE(kept.standing) << "a new game before its first hub has nothing to come back to";

    device.type("   4\rt\r1\r ");
    run(false);
    EXPECT_EQ(slots_in(kept.standing), slots_of(with_fertilizer(on_floor(5))));

    keep(with_the_device_complete(1));
    device.type(" 1\rt\r4\r\rpeili\r ");  // won; stopped at the ending picture
    run(true);
    EXPECT_FALSE(kept.standing) << "a won game is over";
    EXPECT_FALSE(kept.bytes);
}

}  // namespace
}  // namespace kalvenkuru::testing
