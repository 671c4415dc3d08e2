// The game's last text screen as plain terminal output, printed after the
// terminal is handed back so that the last words of the game stay readable
// above the shell prompt.
#pragma once

#include <string>

#include "pc/device.hpp"

namespace kalvenkuru {

// UTF-8 lines with SGR colour codes: rows from the top down to the last row
// that shows anything (or the cursor's row, if the cursor stands past column 1),
// trailing blanks dropped. Light grey is the terminal's own text colour;
// colour-0 cells are blanks, as they look in the game. Ends with a reset and a
// newline; a blank screen gives an empty text.
std::string screen_transcript(const TextScreen& screen, bool bright_colours);

}  // namespace kalvenkuru
