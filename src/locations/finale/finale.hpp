// The tunnel, the dragon, Nubia, the journey back and the endings.
#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

// The finale's location of that name, or nullptr.
LocationFunction finale_location(Location location);

}  // namespace kalvenkuru
