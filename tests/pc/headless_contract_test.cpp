// The headless test device keeps the contract every device keeps.
#include "support/device_contract.hpp"
#include "support/headless_device.hpp"

namespace kalvenkuru::testing {
namespace {

ContractRun run_headless(const ContractCase& c) {
    HeadlessDevice device;
    device.type_ahead(c.typed_before).type_at_once(c.typed_while_waiting);
    // The script running out is the end of input: every case ends that way
    // once its keys are used, so a case that expects keys simply has them.
    ContractRun run{play_contract_case(c, device), {}};
    for (const TextScreen& screen : device.screens()) run.seen += screen_text(screen);
    return run;
}

class HeadlessContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(HeadlessContract, Holds) { expect_contract(GetParam(), run_headless(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Device, HeadlessContract, ::testing::ValuesIn(device_contract()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
