// What every location works with: the console, the one game state and the
// random generator.
#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "game/console/console.hpp"
#include "game/engine/automatic_save_keeper.hpp"
#include "game/engine/location.hpp"
#include "game/state/game_state.hpp"
#include "pc/automatic_save_store.hpp"
#include "pc/files.hpp"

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
    AutomaticSaveKeeper automatic_save{};

    // A whole number from 1 to n, each equally likely: the integer part of r * n + 1.
    int random_whole(int n);
};

// Runs locations, one after another, from `first` until one ends the program.
void run_game(Game& game, Location first);

}  // namespace kalvenkuru
