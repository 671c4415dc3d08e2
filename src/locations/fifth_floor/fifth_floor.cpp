#include "locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

LocationFunction fifth_floor_location(Location location) {
    switch (location) {
        case Location::Toilet: return Toilet;
        default: return nullptr;
    }
}

}  // namespace kalvenkuru
