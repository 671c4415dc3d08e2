// The PC's clock: the local time of day.
#pragma once

namespace kalvenkuru {

// Seconds since local midnight, with fractions.
double time_of_day();

}  // namespace kalvenkuru
