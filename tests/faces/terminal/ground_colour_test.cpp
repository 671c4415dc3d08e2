#include "faces/terminal/ground_colour.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace kalvenkuru {
namespace {

struct GroundCase {
    const char* name;
    std::size_t repaint;       // what taking another colour as the ground costs
    std::vector<int> endings;  // the colour each update ends in
    std::vector<int> grounds;  // the ground after each
};

class GroundFollows : public ::testing::TestWithParam<GroundCase> {};

TEST_P(GroundFollows, TheUpdates) {
    const GroundCase& c = GetParam();
    GroundColour ground(2);
    std::vector<int> grounds;
    for (int ending : c.endings) {
        const bool moved = ground.update_ended_in(ending, [&](int) { return c.repaint; });
        EXPECT_EQ(moved, ground.colour() == ending && (grounds.empty() ? 2 : grounds.back()) != ending);
        grounds.push_back(ground.colour());
    }
    EXPECT_EQ(grounds, c.grounds);
}

// The way back from another colour costs 24 bytes an update.
INSTANTIATE_TEST_SUITE_P(
    Ground, GroundFollows,
    ::testing::Values(GroundCase{"StaysWhileTheUpdatesEndInIt", 0, {2, 2, 2}, {2, 2, 2}},
                      GroundCase{"MovesAtOnceWhenTheRepaintIsFree", 0, {7, 7}, {7, 7}},
                      GroundCase{"MovesWhenTheWayBackHasCostTheRepaint", 48, {7, 7, 2}, {2, 7, 7}},
                      GroundCase{"AnUpdateEndingInTheGroundHalvesWhatWasSpent", 48, {7, 2, 7, 7}, {2, 2, 2, 7}},
                      GroundCase{"EachColourHasItsOwnAccount", 48, {7, 4, 4, 7}, {2, 2, 4, 4}},
                      GroundCase{"MovesBackWhenTheOldColourHasPaidAgain", 24, {7, 2, 2}, {7, 2, 2}}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru
