#include "locations/basement/basement.hpp"

namespace kalvenkuru {

LocationFunction basement_location(Location location) {
    switch (location) {
        case Location::BasementHub:
            return BasementHub;
        case Location::WitchCave:
            return WitchCave;
        case Location::BottomlessWell:
            return BottomlessWell;
        case Location::WellBottom:
            return WellBottom;
        case Location::Cafe:
            return Cafe;
        case Location::ExcaliburCave:
            return ExcaliburCave;
        case Location::Dungeon:
            return Dungeon;
        case Location::TunnelMouth:
            return TunnelMouth;
        default:
            return nullptr;
    }
}

}  // namespace kalvenkuru
