// Every location of the game is in the one table, each with code of its own.
#include "game/play/location_table.hpp"

#include <gtest/gtest.h>

#include <set>

namespace kalvenkuru {
namespace {

TEST(LocationTable, EveryLocationHasItsOwnCodeAndTheEndHasNone) {
    EXPECT_EQ(find_location(Location::End), nullptr);
    std::set<LocationFunction> seen;
    for (int n = static_cast<int>(Location::FifthFloorHub); n <= static_cast<int>(Location::FailureEnding); ++n) {
        const LocationFunction code = find_location(static_cast<Location>(n));
        EXPECT_NE(code, nullptr) << "location " << n;
        EXPECT_TRUE(seen.insert(code).second) << "location " << n << " shares its code";
    }
}

}  // namespace
}  // namespace kalvenkuru
