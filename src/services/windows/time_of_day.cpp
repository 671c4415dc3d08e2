/*
 * Gives the local time of day as seconds since midnight, finer than a millisecond, and a separate
 * steadily rising count of seconds for measuring intervals.
 */
#include "pc/time_of_day.hpp"

#include <windows.h>

namespace kalvenkuru {

double time_of_day() {
    FILETIME now{};
    GetSystemTimePreciseAsFileTime(&now);
    SYSTEMTIME utc{}, local{};
    FileTimeToSystemTime(&now, &utc);
    SystemTimeToTzSpecificLocalTime(nullptr, &utc, &local);
    // The system time counts in 100 ns; SYSTEMTIME keeps whole milliseconds.
    const ULONGLONG ticks = (static_cast<ULONGLONG>(now.dwHighDateTime) << 32) | now.dwLowDateTime;
    // 10,000 ticks make a millisecond, so the remainder is what SYSTEMTIME dropped: 1,234 ticks
    // add 0.0001234 s.
    const double below_a_millisecond = static_cast<double>(ticks % 10000) / 1e7;
    return local.wHour * 3600.0 + local.wMinute * 60.0 + local.wSecond + local.wMilliseconds / 1000.0 +
           below_a_millisecond;
}

double monotonic_seconds() {
    LARGE_INTEGER count{}, frequency{};
    QueryPerformanceCounter(&count);
    QueryPerformanceFrequency(&frequency);
    return static_cast<double>(count.QuadPart) / static_cast<double>(frequency.QuadPart);
}

}  // namespace kalvenkuru
