#include "game/locations/finale/pauses.hpp"

#include <algorithm>
#include <cmath>

namespace kalvenkuru {
namespace {

// No pause lasts longer than two and a half seconds by the clock; should the
// clock be set back meanwhile, the pause still ends after this much sleeping.
constexpr double LONGEST_PAUSE = 3.0;

}  // namespace

void running_dots(Console& console) {
    for (int column = 9; column <= 20; ++column) {
        console.sleep(DOT_PAUSE);
        console.locate(1, column);
        console.print_line(".");
    }
}

void timed_pause(Console& console) {
    const double start = std::round(console.clock());
    double slept = 0;
    for (;;) {
        double now = console.clock();
        // Past midnight the clock starts again from 0: count on from the day before.
        if (now < start - SECONDS_PER_DAY / 2) now += SECONDS_PER_DAY;
        if (now > start + 2 || slept >= LONGEST_PAUSE) return;
        // One sleep to the end of the pause; the clock is read again after it,
        // in case the clock was set back or the sleep was cut short.
        const double step = std::min(LONGEST_PAUSE - slept, start + 2 - now + 0.001);
        console.sleep(step);
        slept += step;
    }
}

}  // namespace kalvenkuru
