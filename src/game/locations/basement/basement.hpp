// The locations of the basement.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

// The basement hub, the second hub.
Location BasementHub(Game& game);
Location WitchCave(Game& game);
// The edge of the well, and its bottom, which is left only by climbing out.
Location BottomlessWell(Game& game);
Location WellBottom(Game& game);
// The café's one question, asked from the hub. Returns nothing after a
// robbery attempt or an answer other than yes or no: the hub then
// finishes its pass with the café's last text on the screen.
Departure cafe_question(Game& game);
Location ExcaliburCave(Game& game);
Location Dungeon(Game& game);
Location TunnelMouth(Game& game);

}  // namespace kalvenkuru
