// The tunnel, the dragon, Nubia, the journey back and the endings.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

Location TunnelMaze(Game& game);
Location DragonEncounter(Game& game);
Location DragonChase(Game& game);
Location NubiaHub(Game& game);
Location NubianShop(Game& game);
Location Temple(Game& game);
Location TimeTravel(Game& game);
Location MirrorEnding(Game& game);
Location FailureEnding(Game& game);

}  // namespace kalvenkuru
