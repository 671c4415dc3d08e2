// The locations of the basement.
#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

// The basement's location of that name, or nullptr.
LocationFunction basement_location(Location location);

}  // namespace kalvenkuru
