#include "faces/terminal/ground_colour.hpp"

namespace kalvenkuru {

bool GroundColour::update_ended_in(int colour, const std::function<std::size_t(int)>& cost_of_taking) {
    colour &= 15;
    if (colour == colour_) {
        for (std::size_t& spent : spent_) spent /= 2;
        return false;
    }
    spent_[colour] += WAY_BACK_BYTES;
    if (spent_[colour] < cost_of_taking(colour)) return false;
    colour_ = colour;
    spent_.fill(0);
    return true;
}

}  // namespace kalvenkuru
