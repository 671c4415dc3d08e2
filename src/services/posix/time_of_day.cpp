/*
 * Gives two clocks in seconds with a fraction: local wall time since midnight, where 13:30:15 is
 * 48615, and a monotonic count for measuring intervals, whose differences alone mean anything.
 */
#include "pc/time_of_day.hpp"

#include <ctime>

namespace kalvenkuru {

double time_of_day() {
    timespec now{};
    clock_gettime(CLOCK_REALTIME, &now);
    tm local{};
    localtime_r(&now.tv_sec, &local);
    return local.tm_hour * 3600.0 + local.tm_min * 60.0 + local.tm_sec + static_cast<double>(now.tv_nsec) / 1e9;
}

double monotonic_seconds() {
    timespec now{};
    clock_gettime(CLOCK_MONOTONIC, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) / 1e9;
}

}  // namespace kalvenkuru
