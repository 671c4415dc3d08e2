#pragma once

#include "game/game.hpp"

namespace kalvenkuru {

// The fifth-floor corridor, the first hub.
Location FifthFloorHub(Game& game);

// The opening screens, then the first hub.
Location start_up(Game& game);

}  // namespace kalvenkuru
