/*
 * Runs the save and load dialogues of the game menu. Each asks for a name, calls the save file
 * code, reports the result, waits for a key and returns the hub for the current floor.
 */
#include "game/save_load.hpp"

#include <optional>
#include <string>

#include "state/save_file.hpp"

namespace kalvenkuru {
namespace {

std::string ask_name(Console& console, std::string_view prompt) {
    // An empty name is refused and asked for again, so callers always get at least one character.
    for (;;) {
        std::string name = console.ask(prompt);
        if (!name.empty()) return name;
        console.print_line("Anna joku nimi!");
    }
}

// A failed save or load costs nothing: the error is shown, a key, and the game
// goes on at the hub with everything as it was.
Outcome report_failure(Game& game, const std::string& words) {
    game.console.print_line(words);
    game.console.wait_any_key();
    return resume_at_floor(game);
}

}  // namespace

Outcome resume_at_floor(Game& game) {
    // The floor is a float, but small whole numbers are exact in it, so comparing with == works. A
    // fresh state has floor 0, which matches no hub.
    if (game.state.floor == 5) return Location::FifthFloorHub;
    if (game.state.floor == 1) return Location::BasementHub;
    if (game.state.floor == 3) return Location::NubiaHub;
    return std::nullopt;
}

Outcome save_game(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("TALLENNUSMEKANISMINPOIKANEN", 1, 27);
    const std::string name = ask_name(console, "SHAVE GAME NIMI (ei päätteitä): ");
    if (auto failure = write_save_file(name, game.state)) return report_failure(game, *failure);
    console.print_line("Sheivaus suoritettu...<PAINA NAPPIA>");
    console.wait_any_key();
    return resume_at_floor(game);
}

Outcome load_game(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("LATAUSMEKANISMINPOIKANEN", 1, 24);
    const std::string name = ask_name(console, "LOAD GAME NIMI (ei päätteitä): ");
    if (auto failure = read_save_file(name, game.state)) return report_failure(game, *failure);
    console.print_line("Loudaus suoritettu...<PAINA NAPPIA>");
    console.wait_any_key();
    // The floor now comes from the loaded state, so the player may arrive at a different hub from
    // the one they left.
    return resume_at_floor(game);
}

}  // namespace kalvenkuru
