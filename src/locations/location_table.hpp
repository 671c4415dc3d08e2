#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

// The code of every location the game has; nullptr for one it lacks.
LocationFunction find_location(Location location);

}  // namespace kalvenkuru
