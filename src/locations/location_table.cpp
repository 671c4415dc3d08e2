#include "locations/location_table.hpp"

#include "game/fifth_floor_hub.hpp"
#include "locations/basement/basement.hpp"
#include "locations/fifth_floor/fifth_floor.hpp"
#include "locations/finale/finale.hpp"

namespace kalvenkuru {

LocationFunction find_location(Location location) {
    if (location == Location::FifthFloorHub) return FifthFloorHub;
    if (auto found = fifth_floor_location(location)) return found;
    if (auto found = basement_location(location)) return found;
    return finale_location(location);
}

}  // namespace kalvenkuru
