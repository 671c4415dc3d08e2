// The window face: the game in a desktop window, as the PC's VGA screen showed it.
#pragma once

#include "faces/game_start.hpp"
#include "faces/window/window_options.hpp"

namespace kalvenkuru {

// Plays one game and returns the program's exit status: 2 without a display.
int run_window_face(const StartOptions& start, const WindowOptions& options);

}  // namespace kalvenkuru
