/*
 * Checks how a random fraction becomes a whole number, and that the clock-seeded source stays
 * within [0, 1) and depends on its seed.
 */
#include <algorithm>
#include <cmath>

#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

using RandomTest = GameTest;

TEST_F(RandomTest, WholeNumbersStayFromOneToN) {
    const double largest_below_one = std::nextafter(1.0, 0.0);
    for (int n = 1; n <= 12; ++n) {
        r = 0;
        EXPECT_EQ(game.random_whole(n), 1) << n;
        r = largest_below_one;
        EXPECT_EQ(game.random_whole(n), n) << n;
        // The middle of the last of n equal parts: for n = 4 it is 0.875, and 0.875 * 4 = 3.5 must
        // still give 4.
        r = (n - 0.5) / n;
        EXPECT_EQ(game.random_whole(n), n) << n;
    }
}

TEST(ClockSeededRandom, FractionsLieInTheHalfOpenUnitRange) {
    auto random = clock_seeded_random(12 * 3600.0 + 0.25);
    double smallest = 1, largest = 0;
    for (int i = 0; i < 100000; ++i) {
        const double r = random();
        ASSERT_GE(r, 0.0);
        ASSERT_LT(r, 1.0);
        smallest = std::min(smallest, r);
        largest = std::max(largest, r);
    }
    EXPECT_LT(smallest, 0.001);
    EXPECT_GT(largest, 0.999);
    // Seeds a quarter of a second apart must already differ in their first draw.
    auto other = clock_seeded_random(12 * 3600.0 + 0.5);
    auto same = clock_seeded_random(12 * 3600.0 + 0.25);
    EXPECT_NE(other(), same());
}

}  // namespace
}  // namespace kalvenkuru::testing
