// The two waits of the finale that run by the clock, not by keys.
#pragma once

#include "game/console/console.hpp"

namespace kalvenkuru {

inline constexpr double DOT_PAUSE = 1.0 / 12;  // the twelve running dots take about a second
inline constexpr double SECONDS_PER_DAY = 86400;

// "Juokset." grows dot by dot on row 1: twelve dots, columns 9 to 20.
void running_dots(Console& console);

// Waits until the clock reads more than its start, taken to the nearest whole
// second, plus 2: between one and a half and two and a half seconds.
void timed_pause(Console& console);

}  // namespace kalvenkuru
