// The rooms of the fifth floor.
#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

Location Toilet(Game& game);

// The fifth floor's location of that name, or nullptr.
LocationFunction fifth_floor_location(Location location);

}  // namespace kalvenkuru
