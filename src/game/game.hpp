// What every location works with: the console, the one game state and the
// random generator.
#pragma once

#include <functional>

#include "console/console.hpp"
#include "game/location.hpp"
#include "state/game_state.hpp"

namespace kalvenkuru {

struct Game;
using LocationFunction = Location (*)(Game&);

struct Game {
    Console& console;
    GameState state;
    // random_fraction: 0 <= r < 1.
    std::function<double()> random_fraction;
    // Finds the code of a location; empty for a location the game does not have.
    std::function<LocationFunction(Location)> find_location;

    // A whole number from 1 to n, each equally likely: the integer part of r * n + 1.
    int random_whole(int n);
    bool has_location(Location location) const;
};

// A generator seeded from the time of day.
std::function<double()> clock_seeded_random(double seconds_since_midnight);

// Runs locations, one after another, from `first` until one ends the program.
void run_game(Game& game, Location first);

}  // namespace kalvenkuru
