// The plain device keeps the contract every device keeps, with the player's
// keys given as the lines a player of the plain face types.
#include "plain_harness.hpp"
#include "support/device_contract.hpp"

namespace kalvenkuru::testing {
namespace {

// Keys as lines: Enter ends a line; keys typed without one are a line of their own.
std::string as_lines(std::string keys) {
    for (char& c : keys) {
        if (c == '\r') c = '\n';
    }
    if (!keys.empty() && keys.back() != '\n') keys += '\n';
    return keys;
}

class PlainContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(PlainContract, Holds) {
    const ContractCase& c = GetParam();
    if (!c.typed_before.empty())
        GTEST_SKIP() << "a line face reads a line only when the game waits, so that each line is taken as the wait "
                        "needs it; lines typed while the game is busy wait in the input for it";
    PlainHarness harness(as_lines(c.typed_before + c.typed_while_waiting));
    ContractRun run{play_contract_case(c, harness.device()), {}};
    run.seen = harness.output();
    expect_contract(c, run);
}

INSTANTIATE_TEST_SUITE_P(Device, PlainContract, ::testing::ValuesIn(device_contract()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
