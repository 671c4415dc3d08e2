#include "locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

LocationFunction fifth_floor_location(Location location) {
    switch (location) {
        case Location::Toilet: return Toilet;
        case Location::RestRoom: return RestRoom;
        case Location::ElevatorHall: return ElevatorHall;
        case Location::ElevatorKeypad: return ElevatorKeypad;
        case Location::CleaningCloset: return CleaningCloset;
        case Location::InterrogationRoom: return InterrogationRoom;
        case Location::MadmanRoom: return MadmanRoom;
        case Location::GuardBooth: return GuardBooth;
        case Location::OwnCell: return OwnCell;
        default: return nullptr;
    }
}

}  // namespace kalvenkuru
