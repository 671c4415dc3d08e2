// Whether the terminal's type, as TERM names it, can show the game's screen.
#pragma once

#include <string>

namespace kalvenkuru {

// Why the terminal on standard output cannot show the screen (its type is
// unknown, or it cannot place the cursor, as TERM=dumb), or empty when it can.
std::string terminal_type_unfit();

}  // namespace kalvenkuru
