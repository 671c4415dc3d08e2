// The PC's clock, the local time of day, and a steady clock for timed waits.
#pragma once

namespace kalvenkuru {

// Seconds since local midnight, with fractions.
double time_of_day();

// Seconds from an arbitrary start, never set back.
double monotonic_seconds();

}  // namespace kalvenkuru
