// What every device must honour for the game to play on it, as one table of
// cases. Each face's tests run the table through a harness of their own: the
// harness makes a fresh device, lets the player type, runs the case's game
// part on a console over the device, and tells what the game got back and
// what the player saw.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "game/console/console.hpp"

namespace kalvenkuru::testing {

struct ContractCase {
    const char* name;
    // Keys the player types before the game looks (while it is busy), and
    // once the game waits: those reach the device all at once, as a paste
    // does. "\r" is Enter.
    std::string typed_before{};
    std::string typed_while_waiting{};
    // After the keys, the player's input ends (end of file, a closed window).
    bool input_ends = false;
    // What the game does; it returns what it learned, as text.
    std::function<std::string(Console&)> game{};
    std::string result{};
    // Text the player sees at the end, and text the player must never see.
    std::string seen{};
    std::string never_seen{};
};

// What a harness found when it ran a case.
struct ContractRun {
    std::string result;  // what `game` returned, or "ended N" when it ended by ProgramEnd{N}
    std::string seen;    // everything the player saw, as UTF-8 text in any layout
};

const std::vector<ContractCase>& device_contract();

// Checks one run against its case.
inline void expect_contract(const ContractCase& c, const ContractRun& run) {
    EXPECT_EQ(run.result, c.result);
    if (!c.seen.empty()) {
        EXPECT_NE(run.seen.find(c.seen), std::string::npos) << "not seen: " << c.seen;
    }
    if (!c.never_seen.empty()) {
        EXPECT_EQ(run.seen.find(c.never_seen), std::string::npos) << "seen: " << c.never_seen;
    }
}

// Runs a case's game part on a console over the device and gives its result.
std::string play_contract_case(const ContractCase& c, Device& device);

}  // namespace kalvenkuru::testing
