// How a face begins the game the command line asked for: what every face's
// game starts from, whichever face plays it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "game/play/play.hpp"

namespace kalvenkuru {

struct StartOptions {
    // The random generator's seed, for a game that can be replayed; without
    // one it is seeded from the clock.
    std::optional<std::uint64_t> seed;
    // Start from the automatic save (--continue).
    bool continue_game = false;
    // Where an installed game keeps its pictures.
    std::string install_folder;
    // Where bare save names are saved and loaded (--save-folder, or the
    // player's own folder for --user-save-folder); empty: the current folder.
    std::string save_folder;
};

inline GameStart game_start(const StartOptions& options, AutomaticSaveStore* automatic_save) {
    GameStart start;
    if (options.seed) start.random = seeded_random(*options.seed);
    start.automatic_save = automatic_save;
    start.continue_game = options.continue_game;
    return start;
}

}  // namespace kalvenkuru
