// Names for the rows of a test table, so that every parameterised test keeps
// one readable name from build to build (the default prints the row's raw
// bytes). A test name takes only letters, digits and '_': the row's words are
// turned into that alphabet, keeping them as readable as the alphabet allows.
#pragma once

#include <cstdio>
#include <iterator>
#include <string>
#include <string_view>
#include <type_traits>

#include "game/engine/location.hpp"

namespace kalvenkuru::testing {

// Letters and digits stay, the Finnish letters lose their dots, Enter is
// "Enter", Backspace "Bs", Esc "Esc", anything else is '_'.
inline std::string name_part(std::string_view text) {
    if (text.empty()) return "empty";
    std::string name;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const auto c = static_cast<unsigned char>(text[i]);
        if ((c >= '0' && c <= '9') || (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z')) {
            name += static_cast<char>(c);
        } else if (c == 0xC3 && i + 1 < text.size()) {
            const auto next = static_cast<unsigned char>(text[++i]);
            name += next == 0xA4 || next == 0xA5 ? 'a' : next == 0xB6 ? 'o' : next == 0x84 || next == 0x85 ? 'A' : 'O';
        } else if (c == '\r') {
            name += "Enter";
        } else if (c == '\b') {
            name += "Bs";
        } else if (c == 0x1B) {
            name += "Esc";
        } else if (c < 0x80 || c >= 0xC0) {
            name += '_';
        }
    }
    return name;
}

inline std::string name_part(const char* text) { return name_part(std::string_view(text ? text : "")); }
inline std::string name_part(const std::string& text) { return name_part(std::string_view(text)); }
inline std::string name_part(bool value) { return value ? "yes" : "no"; }

inline std::string name_part(Location location) {
    static constexpr const char* NAMES[] = {"End",          "FifthFloorHub",  "Toilet",         "RestRoom",
                                            "ElevatorHall", "ElevatorKeypad", "CleaningCloset", "InterrogationRoom",
                                            "MadmanRoom",   "GuardBooth",     "OwnCell",        "BasementHub",
                                            "WitchCave",    "BottomlessWell", "WellBottom",     "ExcaliburCave",
                                            "Dungeon",      "TunnelMouth",    "TunnelMaze",     "DragonEncounter",
                                            "DragonChase",  "NubiaHub",       "NubianShop",     "Temple",
                                            "TimeTravel",   "MirrorEnding",   "FailureEnding"};
    static_assert(std::size(NAMES) == static_cast<std::size_t>(Location::FailureEnding) + 1);
    return NAMES[static_cast<int>(location)];
}

// Numbers as digits, with "p" for the point and "minus" for the sign: 0.5 is
// "0p5", 86399.7 is "86399p7".
template <class Number>
requires std::is_arithmetic_v<Number> std::string name_part(Number value) {
    char digits[32];
    std::snprintf(digits, sizeof digits, "%.10g", static_cast<double>(value));
    std::string name;
    for (const char c : std::string_view(digits))
        name += c == '.' ? std::string("p") : c == '-' ? "minus" : std::string(1, c);
    return name;
}

// The row's name from the parts that tell it apart, joined by '_'.
template <class... Parts>
std::string case_name(const Parts&... parts) {
    std::string name;
    ((name += (name.empty() ? "" : "_") + name_part(parts)), ...);
    return name;
}

// The name generator for INSTANTIATE_TEST_SUITE_P: `describe` gives the row's
// name from its parameter.
template <class Describe>
auto named_by(Describe describe) {
    return [describe](const auto& info) { return describe(info.param); };
}

}  // namespace kalvenkuru::testing
