// The elevator's keypad, entered from the fifth-floor elevator hall and from
// the basement hub.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

// Takes four digits. Returns the location to go to, or nothing for a wrong
// code in the basement: the hub that opened the keypad then finishes its
// pass with the keypad still on the screen.
Departure keypad_screen(Game& game);

// The keypad as a location of its own (from the elevator hall).
Location ElevatorKeypad(Game& game);

}  // namespace kalvenkuru
