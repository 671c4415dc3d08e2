#include "locations/basement/basement.hpp"

namespace kalvenkuru {

LocationFunction basement_location(Location) { return nullptr; }

}  // namespace kalvenkuru
