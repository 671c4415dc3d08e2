// The 16 colours of the PC text screen on a terminal. The PC numbers them
// blue-green-red (1 blue, 4 red), terminals red-green-blue (1 red, 4 blue).
#pragma once

#include <string>

namespace kalvenkuru {

// A terminal colour 0-15 for PC colour 0-15, or with fewer than 16 colours a
// colour 0-7 and bold for the bright half.
struct TerminalColour {
    short colour = 7;
    bool bold = false;
    friend bool operator==(const TerminalColour&, const TerminalColour&) = default;
};

// PC colour (taken modulo 16) for a terminal that has `colours` colours.
TerminalColour terminal_colour(int pc_colour, int colours);

// The SGR parameters that set a PC colour as the foreground, after a reset:
// "" for light grey (the terminal's own text colour), "34" for blue, "94" for
// light blue, or "1;34" where bright colours are not available.
std::string sgr_foreground(int pc_colour, bool bright_colours);

}  // namespace kalvenkuru
