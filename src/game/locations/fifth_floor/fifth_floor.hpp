// The rooms of the fifth floor.
#pragma once

#include "game/engine/game.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"

namespace kalvenkuru {

// The fifth floor's hub, the first hub.
Location FifthFloorHub(Game& game);
Location Toilet(Game& game);
Location RestRoom(Game& game);
Location ElevatorHall(Game& game);
Location CleaningCloset(Game& game);
Location InterrogationRoom(Game& game);
Location MadmanRoom(Game& game);
Location GuardBooth(Game& game);
Location OwnCell(Game& game);

}  // namespace kalvenkuru
