// The terminal face: the game full screen in the terminal it was started in.
#pragma once

#include <string>

#include "faces/game_start.hpp"
#include "faces/terminal/terminal_options.hpp"

namespace kalvenkuru {

// Plays one game and returns the program's exit status.
int run_terminal_face(const StartOptions& start, const TerminalOptions& options);

// Why the terminal face cannot play here (standard input or output is not a
// terminal, or the terminal cannot show the screen), or empty when it can.
std::string terminal_face_unfit();

}  // namespace kalvenkuru
