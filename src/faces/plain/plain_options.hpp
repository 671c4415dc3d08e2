// What the command line tells the plain face alone.
#pragma once

namespace kalvenkuru {

struct PlainOptions {
    // The terminal bell rings for the game's tones (--bell).
    bool bell = false;
    // Every page is told whole each time it is drawn (--verbose).
    bool verbose = false;
};

}  // namespace kalvenkuru
