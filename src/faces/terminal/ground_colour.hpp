#pragma once

#include <array>
#include <cstddef>
#include <functional>

namespace kalvenkuru {

// The colour the terminal is left in between updates. Curses ends every
// update by going back to colour pair 0 (the device makes it one of the PC's
// colours on black): from any other colour that costs about 24 bytes
// (attributes off, colours off, then the ground's two), from the ground's own
// colour nothing. A letter typed at a prompt is one cell in the prompt's
// colour, a step in the maze a few cells in the lit walls' colour: with the
// ground in that colour the update costs the cells alone.
//
// The ground follows the colour the updates end in. Each update that ends in
// another colour adds the way back to that colour's account; one that ends in
// the ground's colour halves every account, so an odd answer in another
// colour is soon forgotten. Once an account holds what taking that colour as
// the ground would cost (sending again the cells of both colours now on the
// screen), that colour becomes the ground: a change never costs more than
// staying has already cost.
class GroundColour {
public:
    static constexpr std::size_t WAY_BACK_BYTES = 24;

    explicit GroundColour(int colour) : colour_(colour) {}
    int colour() const { return colour_; }

    // An update has ended in PC colour `colour`. `cost_of_taking(colour)` is
    // what sending again the cells of the ground's colour and of `colour`
    // would cost now. True when `colour` has just become the ground.
    bool update_ended_in(int colour, const std::function<std::size_t(int)>& cost_of_taking);

private:
    int colour_;
    std::array<std::size_t, 16> spent_{};  // on the way back, by the colour the updates ended in
};

}  // namespace kalvenkuru
