// The terminal face: the game full screen in the terminal it was started in.
#pragma once

#include "faces/face_options.hpp"

namespace kalvenkuru {

// Plays one game and returns the program's exit status.
int run_terminal_face(const FaceOptions& options);

}  // namespace kalvenkuru
