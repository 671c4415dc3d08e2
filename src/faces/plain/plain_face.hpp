// The plain-text face: the game as lines on standard output, answers as lines
// on standard input.
#pragma once

#include "faces/game_start.hpp"
#include "faces/plain/plain_options.hpp"

namespace kalvenkuru {

// Plays one game and returns the program's exit status.
int run_plain_face(const StartOptions& start, const PlainOptions& options);

}  // namespace kalvenkuru
