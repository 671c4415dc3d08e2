// What the command line tells the terminal face alone.
#pragma once

#include <string>

namespace kalvenkuru {

struct TerminalOptions {
    // The form of the pictures by name (--pictures: kitty, sixel, iterm,
    // truecolour, 256, 16, 8, none); empty: the terminal is asked.
    std::string pictures;
    // The bell rings for a tone where no sound device opens (not --no-bell).
    bool bell = true;
};

}  // namespace kalvenkuru
