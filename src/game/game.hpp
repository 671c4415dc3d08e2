// What every location works with: the console, the one game state and the
// random generator.
#pragma once

#include <cstdint>
#include <functional>

#include "console/console.hpp"
#include "game/location.hpp"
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

    // A whole number from 1 to n, each equally likely: the integer part of r * n + 1.
    int random_whole(int n);
};

// A generator seeded from the time of day.
std::function<double()> clock_seeded_random(double seconds_since_midnight);
// A generator that gives the same numbers for the same seed, for replays.
std::function<double()> seeded_random(std::uint64_t seed);

// Runs locations, one after another, from `first` until one ends the program.
void run_game(Game& game, Location first);

// The whole game on a device, from start-up until it ends: how it ended. An
// empty `random` is seeded from the clock at start-up.
ProgramEnd play_game(Device& device, Files& files, std::function<double()> random = {});

}  // namespace kalvenkuru
