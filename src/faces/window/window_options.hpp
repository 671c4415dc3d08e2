// What the command line tells the window face alone.
#pragma once

#include <string>

namespace kalvenkuru {

struct WindowOptions {
    // Square pixels instead of the monitor's 4:3 shape (--square-pixels).
    bool square_pixels = false;
    // The text screen's font by name (--font: bold, unifont); empty: the
    // game's own, bold.
    std::string font;
};

}  // namespace kalvenkuru
