// The terminal device keeps the contract every device keeps, on a real
// pseudo-terminal: a child process owns the device and plays the case's game
// part; this process is the player at the terminal.
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdlib>
#include <regex>
#include <thread>

#include "faces/terminal/terminal_device.hpp"
#include "support/device_contract.hpp"

namespace kalvenkuru::testing {
namespace {

// Reads what is there within `seconds`, until the other end goes quiet.
std::string read_for(int fd, double seconds) {
    std::string text;
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    char buffer[4096];
    while (std::chrono::steady_clock::now() < until) {
        pollfd ready{fd, POLLIN, 0};
        if (poll(&ready, 1, 50) <= 0) continue;
        const ssize_t got = read(fd, buffer, sizeof buffer);
        if (got <= 0) break;
        text.append(buffer, static_cast<std::size_t>(got));
    }
    return text;
}

// The terminal's output without its control sequences: the text drawn.
std::string drawn_text(const std::string& output) {
    static const std::regex controls(
        "\x1b(\\[[0-9;?>=]*[ -/]*[@-~]|\\][^\x07\x1b]*(\x07|\x1b\\\\)|[()][0-9A-Za-z]|[=>78DEHMc])");
    return std::regex_replace(output, controls, "");
}

ContractRun run_on_terminal(const ContractCase& c) {
    int results[2];
    if (pipe(results) != 0) return {"no pipe", ""};
    winsize size{};
    size.ws_col = 80;
    size.ws_row = 25;
    int master = -1;
    const pid_t child = forkpty(&master, nullptr, nullptr, &size);
    if (child == 0) {
        close(results[0]);
        setenv("TERM", "xterm-256color", 1);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        std::string result;
        {
            TerminalDevice device;
            result = play_contract_case(c, device);
        }
        [[maybe_unused]] auto written = write(results[1], result.data(), result.size());
        _exit(0);
    }
    close(results[1]);
    ContractRun run;
    [[maybe_unused]] auto typed = write(master, c.typed_before.data(), c.typed_before.size());
    std::string output = read_for(master, 0.6);  // the game looks and starts waiting
    typed = write(master, c.typed_while_waiting.data(), c.typed_while_waiting.size());
    output += read_for(master, 0.4);
    if (c.input_ends) {
        close(master);
        master = -1;
    }
    run.result = read_for(results[0], 5);
    if (master >= 0) {
        output += read_for(master, 0.3);
        close(master);
    }
    close(results[0]);
    int status = 0;
    waitpid(child, &status, 0);
    run.seen = drawn_text(output);
    return run;
}

class TerminalContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(TerminalContract, Holds) { expect_contract(GetParam(), run_on_terminal(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Device, TerminalContract, ::testing::ValuesIn(device_contract()),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
