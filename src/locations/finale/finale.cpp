#include "locations/finale/finale.hpp"

namespace kalvenkuru {

LocationFunction finale_location(Location) { return nullptr; }

}  // namespace kalvenkuru
