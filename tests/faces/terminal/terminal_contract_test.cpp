// The terminal device keeps the contract every device keeps, on a real
// pseudo-terminal: a child process owns the device and plays the case's game
// part; this process is the player at the terminal.
#include <cstdlib>
#include <regex>

#include "faces/terminal/pty_child.hpp"
#include "support/device_contract.hpp"

namespace kalvenkuru::testing {
namespace {

// The terminal's output without its control sequences: the text drawn.
std::string drawn_text(const std::string& output) {
    static const std::regex controls(
        "\x1b(\\[[0-9;?>=]*[ -/]*[@-~]|\\][^\x07\x1b]*(\x07|\x1b\\\\)|[()][0-9A-Za-z]|[=>78DEHMc])");
    return std::regex_replace(output, controls, "");
}

ContractRun run_on_terminal(const ContractCase& c) {
    PtyChild child([&c](TerminalDevice& device, const Reporter& reporter) {
        setenv("SDL_AUDIODRIVER", "dummy", 1);  // the tone case needs no loudspeaker
        reporter.say(play_contract_case(c, device));
    });
    child.type(c.typed_before);
    child.output(0.6);  // the game looks and starts waiting
    child.type(c.typed_while_waiting);
    child.output(0.4);
    if (c.input_ends) child.hang_up();
    ContractRun run;
    run.result = child.report();
    run.seen = drawn_text(child.output(0.3));
    child.wait_exit();
    return run;
}

class TerminalContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(TerminalContract, Holds) { expect_contract(GetParam(), run_on_terminal(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Device, TerminalContract, ::testing::ValuesIn(device_contract()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
