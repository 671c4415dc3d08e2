/*
 * Maps each playable location to the function that runs it, by a search through a constant table.
 * The game receives the lookup as a function when play starts, so the table is the one place here
 * that ties location values to their code.
 */
#include "game/play/location_table.hpp"

#include <array>
#include <utility>

#include "game/locations/basement/basement.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/locations/finale/finale.hpp"

namespace kalvenkuru {
namespace {

// A new location needs its row here and the array size raised with it. Too many rows do not
// compile, but too few leave entries with a null function.
const std::array<std::pair<Location, LocationFunction>, 26> LOCATIONS = {{
    {Location::FifthFloorHub, FifthFloorHub},
    {Location::Toilet, Toilet},
    {Location::RestRoom, RestRoom},
    {Location::ElevatorHall, ElevatorHall},
    {Location::ElevatorKeypad, ElevatorKeypad},
    {Location::CleaningCloset, CleaningCloset},
    {Location::InterrogationRoom, InterrogationRoom},
    {Location::MadmanRoom, MadmanRoom},
    {Location::GuardBooth, GuardBooth},
    {Location::OwnCell, OwnCell},
    {Location::BasementHub, BasementHub},
    {Location::WitchCave, WitchCave},
    {Location::BottomlessWell, BottomlessWell},
    {Location::WellBottom, WellBottom},
    {Location::ExcaliburCave, ExcaliburCave},
    {Location::Dungeon, Dungeon},
    {Location::TunnelMouth, TunnelMouth},
    {Location::TunnelMaze, TunnelMaze},
    {Location::DragonEncounter, DragonEncounter},
    {Location::DragonChase, DragonChase},
    {Location::NubiaHub, NubiaHub},
    {Location::NubianShop, NubianShop},
    {Location::Temple, Temple},
    {Location::TimeTravel, TimeTravel},
    {Location::MirrorEnding, MirrorEnding},
    {Location::FailureEnding, FailureEnding},
}};

}  // namespace

LocationFunction find_location(Location location) {
    for (const auto& [name, code] : LOCATIONS) {
        // The first match wins, so a second row for the same location would never be reached.
        if (name == location) return code;
    }
    return nullptr;
}

}  // namespace kalvenkuru
