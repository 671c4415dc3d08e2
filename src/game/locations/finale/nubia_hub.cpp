/*
 * Draws the hub of the last part and turns a typed number into the next location. Each pass also
 * updates the floor and the automatic save, and run_passes gets either a destination or nothing
 * from it.
 */
#include "game/engine/room.hpp"
#include "game/engine/screens.hpp"
#include "game/locations/finale/finale.hpp"

namespace kalvenkuru {
namespace {

Departure hub_pass(Game& game) {
    Console& console = game.console;
    // Must be set before the save call, which is handed this same state.
    game.state.floor = 3;
    game.automatic_save.at_hub(game.state);
    console.print_heading("Nuubia, 3000 eKr.", 1);
    console.print_line(
        "Syöksyt pyörteen mukana muinaiseen Nuubiaan vuonna 3000 eKr. Sinulla on suuri ongelma, koska sinun "
        "pitäisi päästä takaisin nykyaikaan.");
    console.print_line();
    console.print_heading("Minne menet?", 5);
    for (const char* line : {"1) Temppeli", "2) Nuubian liha & läski", "3) *MENU*"}) console.print_line(line);
    const std::string answer = console.ask(">");
    if (answer == "1") return Location::Temple;
    if (answer == "2") return Location::NubianShop;
    // The menu's own result is passed on, so it decides whether the player leaves the hub.
    if (answer == "3") return GameMenu(game);
    return std::nullopt;
}

}  // namespace

Location NubiaHub(Game& game) {
    return run_passes(game, [&] { return hub_pass(game); });
}

}  // namespace kalvenkuru
