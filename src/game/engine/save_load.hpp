// Saving and loading from the game menu. Both end at the hub that `floor`
// names; where it names none, they return to the menu's caller.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

Outcome save_game(Game& game);
Outcome load_game(Game& game);
Outcome resume_at_floor(Game& game);
// The hub of a floor number, or nothing when no hub has that floor.
Outcome corridor_of_floor(float floor);

}  // namespace kalvenkuru
