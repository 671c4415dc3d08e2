#include "locations/finale/finale.hpp"

namespace kalvenkuru {

LocationFunction finale_location(Location location) {
    switch (location) {
        case Location::TunnelMaze:
            return TunnelMaze;
        case Location::DragonEncounter:
            return DragonEncounter;
        case Location::DragonChase:
            return DragonChase;
        case Location::NubiaHub:
            return NubiaHub;
        case Location::NubianShop:
            return NubianShop;
        case Location::Temple:
            return Temple;
        case Location::TimeTravel:
            return TimeTravel;
        case Location::MirrorEnding:
            return MirrorEnding;
        case Location::FailureEnding:
            return FailureEnding;
        default:
            return nullptr;
    }
}

}  // namespace kalvenkuru
