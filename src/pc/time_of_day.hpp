// The PC's clock, the local time of day, and a steady clock for timed waits:
// each operating system's services give their own.
#pragma once

namespace kalvenkuru {

// Seconds since local midnight, with fractions.
double time_of_day();

// Seconds from an arbitrary start, never set back.
double monotonic_seconds();

}  // namespace kalvenkuru
