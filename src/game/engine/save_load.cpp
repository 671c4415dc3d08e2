#include "game/engine/save_load.hpp"

#include <functional>
#include <optional>
#include <string>

#include "game/state/save_file.hpp"

namespace kalvenkuru {
namespace {

struct FileScreen {
    const char* heading;
    const char* prompt;
    const char* done;
};

// Save and load share one screen: a heading, a name that may not be empty,
// the file operation, then a key and the hub that `floor` names. A failed
// operation costs nothing: its error is shown instead and the game goes on
// with everything as it was.
Departure file_screen(Game& game, const FileScreen& screen,
                      const std::function<std::optional<std::string>(const std::string&)>& operation) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading(screen.heading, 1);
    std::string name = console.ask(screen.prompt);
    while (name.empty()) {
        console.print_line("Anna joku nimi!");
        name = console.ask(screen.prompt);
    }
    const std::optional<std::string> failure = operation(name);
    console.print_line(failure ? *failure : screen.done);
    console.wait_any_key();
    return resume_at_floor(game);
}

}  // namespace

Departure hub_of_floor(float floor) {
    if (floor == 5) return Location::FifthFloorHub;
    if (floor == 1) return Location::BasementHub;
    if (floor == 3) return Location::NubiaHub;
    return std::nullopt;
}

Departure resume_at_floor(Game& game) { return hub_of_floor(game.state.floor); }

Departure save_game(Game& game) {
    return file_screen(
        game,
        {"TALLENNUSMEKANISMINPOIKANEN", "SHAVE GAME NIMI (ei päätteitä): ", "Sheivaus suoritettu...<PAINA NAPPIA>"},
        [&](const std::string& name) { return write_save_file(game.files, name, game.state); });
}

Departure load_game(Game& game) {
    return file_screen(
        game, {"LATAUSMEKANISMINPOIKANEN", "LOAD GAME NIMI (ei päätteitä): ", "Loudaus suoritettu...<PAINA NAPPIA>"},
        [&](const std::string& name) { return read_save_file(game.files, name, game.state); });
}

}  // namespace kalvenkuru
