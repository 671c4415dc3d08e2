// The browser face: the game on the web page's canvas.
#pragma once

#include "faces/game_start.hpp"

namespace kalvenkuru {

// Plays one game on the page and returns its exit status; the page is told
// how the game ended and keeps its last screen.
int run_web_face(const StartOptions& start);

}  // namespace kalvenkuru
