// Saving and loading from the game menu. Both end at the hub that `floor`
// names; where it names none, they return to the menu's caller.
#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

Outcome save_game(Game& game);
Outcome load_game(Game& game);
Outcome resume_at_floor(Game& game);

}  // namespace kalvenkuru
