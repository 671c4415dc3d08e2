// The journey back through time.
#pragma once

#include <array>

namespace kalvenkuru {

inline constexpr int EVENT_COUNT = 18;

// What flashes past in the vortex, one line every pause, oldest first.
extern const std::array<const char*, EVENT_COUNT> TIME_TRAVEL_EVENTS;

}  // namespace kalvenkuru
