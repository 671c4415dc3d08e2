// What every location works with: the console, the one game state and the
// random generator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

#include "console/console.hpp"
#include "game/automatic_saving.hpp"
#include "game/location.hpp"
#include "platform/automatic_save.hpp"
#include "platform/files.hpp"
#include "state/game_state.hpp"

namespace kalvenkuru {

struct Game;
using LocationFunction = Location (*)(Game&);

struct Game {
    Console& console;
    Files& files;
    GameState state;
    // random_fraction: 0 <= r < 1.
    std::function<double()> random_fraction;
    // Finds the code of a location; empty for a location the game does not have.
    std::function<LocationFunction(Location)> find_location;
    AutomaticSaving automatic_saving{};

    // A whole number from 1 to n, each equally likely: the integer part of r * n + 1.
    int random_whole(int n);
};

// A generator seeded from the time of day.
std::function<double()> clock_seeded_random(double seconds_since_midnight);
// A generator that gives the same numbers for the same seed, for replays.
std::function<double()> seeded_random(std::uint64_t seed);

// Runs locations, one after another, from `first` until one ends the program.
void run_game(Game& game, Location first);

// How a game begins.
struct GameStart {
    // Empty: seeded from the clock at start-up.
    std::function<double()> random;
    // Where the game keeps its automatic save; none: it keeps nothing.
    AutomaticSave* automatic_save = nullptr;
    // Take up the automatic save's game at its corridor, after the opening
    // picture, instead of starting a new one.
    bool continue_game = false;
    // The face tells what went wrong with the automatic save in words of its
    // own (a page, in the page's language), so the end's note leaves it out.
    bool face_tells_automatic_save = false;
};

// The whole game on a device, from start-up until it ends: how it ended.
ProgramEnd play_game(Device& device, Files& files, const GameStart& start);
// The note of a program's end as the program tells it on standard error,
// "kalvenkuru: " before each line; empty when there is none.
std::string end_message(const ProgramEnd& end);

inline ProgramEnd play_game(Device& device, Files& files, std::function<double()> random = {}) {
    return play_game(device, files, GameStart{std::move(random)});
}

}  // namespace kalvenkuru
