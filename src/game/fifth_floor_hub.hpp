#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

// The fifth-floor corridor, the first hub.
Location FifthFloorHub(Game& game);

// The opening screens, then the first hub.
Location start_up(Game& game);
// The start of a continued game: the opening picture, then the corridor of
// the automatic save; a new game, with a notice, when there is none.
Location continue_game(Game& game);

}  // namespace kalvenkuru
