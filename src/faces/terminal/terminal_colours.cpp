#include "faces/terminal/terminal_colours.hpp"

#include <array>

namespace kalvenkuru {
namespace {

// PC colour 0-7 to ANSI colour 0-7: black, blue, green, cyan, red, magenta,
// brown (the terminal's yellow), light grey (its white).
constexpr std::array<short, 8> ANSI_OF_PC = {0, 4, 2, 6, 1, 5, 3, 7};

}  // namespace

TerminalColour terminal_colour(int pc_colour, int colours) {
    const int pc = pc_colour & 15;
    const short base = ANSI_OF_PC[pc & 7];
    if (pc < 8) return {base, false};
    if (colours >= 16) return {static_cast<short>(base + 8), false};
    return {base, true};
}

std::string sgr_foreground(int pc_colour, bool bright_colours) {
    const int pc = pc_colour & 15;
    if (pc == 7) return "";
    const std::string base = std::to_string(ANSI_OF_PC[pc & 7]);
    if (pc < 8) return "3" + base;
    if (bright_colours) return "9" + base;
    return "1;3" + base;
}

}  // namespace kalvenkuru
