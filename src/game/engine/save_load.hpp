// Saving and loading from the game menu. Both end at the hub that `floor`
// names; where it names none, they return to the menu's caller.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

Departure save_game(Game& game);
Departure load_game(Game& game);
Departure resume_at_floor(Game& game);
// The hub of a floor number, or nothing when no hub has that floor.
Departure hub_of_floor(float floor);

}  // namespace kalvenkuru
