/*
 * Builds random number functions that return fractions from 0 up to, but not including, 1.
 */
#include "game/play/random.hpp"

#include <memory>
#include <random>

namespace kalvenkuru {

std::function<double()> seeded_random(std::uint64_t seed) {
    // Copies of the returned function share this engine and so continue one sequence.
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };  // 53 random bits in [0, 1)
}

std::function<double()> clock_seeded_random(double seconds_since_midnight) {
    // Whole milliseconds form the seed: 1.2345 seconds gives 1234.
    return seeded_random(static_cast<std::uint64_t>(seconds_since_midnight * 1000.0));
}

}  // namespace kalvenkuru
