// How a face begins the game the command line asked for.
#pragma once

#include "faces/face_options.hpp"
#include "game/play/play.hpp"

namespace kalvenkuru {

inline GameStart game_start(const FaceOptions& options, AutomaticSaveStore* automatic_save) {
    GameStart start;
    if (options.seed) start.random = seeded_random(*options.seed);
    start.automatic_save = automatic_save;
    start.continue_game = options.continue_game;
    return start;
}

}  // namespace kalvenkuru
