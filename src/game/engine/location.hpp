// Every screen of the game is a location with a fixed name. A location runs
// until it hands control on and returns the location to go to; the game loop
// then starts that one, so any number of transfers costs nothing.
#pragma once

#include <optional>

namespace kalvenkuru {

enum class Location {
    End,  // the program ends
    FifthFloorHub,
    Toilet,
    RestRoom,
    ElevatorHall,
    ElevatorKeypad,
    CleaningCloset,
    InterrogationRoom,
    MadmanRoom,
    GuardBooth,
    OwnCell,
    BasementHub,
    WitchCave,
    BottomlessWell,
    WellBottom,
    ExcaliburCave,
    Dungeon,
    TunnelMouth,
    TunnelMaze,
    DragonEncounter,
    DragonChase,
    NubiaHub,
    NubianShop,
    Temple,
    TimeTravel,
    MirrorEnding,
    FailureEnding,
};

// Where a screen that returns to its caller sends the game: nowhere, to stay
// where the caller is (it goes on with its key wait), or the location to go to.
using Departure = std::optional<Location>;

}  // namespace kalvenkuru
