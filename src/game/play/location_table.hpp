#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

// The code of every location of the game; nullptr for End.
LocationFunction find_location(Location location);

}  // namespace kalvenkuru
