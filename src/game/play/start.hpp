// How a game begins: the opening screens of a new game, or the way back into a
// kept one.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

// The opening screens, then the first hub.
Location start_up(Game& game);
// The start of a continued game: the opening picture, then the hub of
// the automatic save; a new game, with a notice, when there is none.
Location continue_game(Game& game);

}  // namespace kalvenkuru
