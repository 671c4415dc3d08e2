// Where a game's random numbers come from: the time of day, as the game has
// always done, or a seed, for replays and tests.
#pragma once

#include <cstdint>
#include <functional>

namespace kalvenkuru {

// A generator seeded from the time of day.
std::function<double()> clock_seeded_random(double seconds_since_midnight);
// A generator that gives the same numbers for the same seed, for replays.
std::function<double()> seeded_random(std::uint64_t seed);

}  // namespace kalvenkuru
