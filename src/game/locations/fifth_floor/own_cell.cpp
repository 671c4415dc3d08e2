/*
 * Runs a locked room as a two-step puzzle over game.state: a hand used on the wall sets has_nail,
 * and the nail used on the lock then returns the hub as the destination. The rules read both typed
 * words from s.use_what and s.use_on. The examine and door commands print text and change no
 * state.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// The padded cell the guards bring the player back to. The only way out is the
// lock, picked with the nail from the wall.
Location OwnCell(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tutkit huonettasi ja huomaat : ", {{"1) Lukko"}, {"2) Seinä"}},
                                                "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1") console.print_line("Lukko on jämptiä roroz-laatua.");
        if (answer == "2") console.print_line("Seinä on todellakin pehmeä.");
        return std::nullopt;
    };

    auto use_rules = [&]() -> Departure {
        // The text depends on has_nail still being 0, so it must be printed before the next line
        // sets the flag. Tearing at the wall again matches only that next line, which sets 1 over
        // 1 in silence.
        if (s.use_what == "käsi" && s.use_on == "seinä" && s.has_nail == 0)
            console.print_line("Revit seinän auki ja löydät naulan.");
        if (s.use_what == "käsi" && s.use_on == "seinä") s.has_nail = 1;
        // Naming the nail is not enough, it must have been found. It is not used up, so has_nail
        // stays 1 after the escape.
        if (s.use_what == "naula" && s.has_nail == 1 && s.use_on == "lukko") {
            console.print_line("Tiirikoit naulalla lukon auki ja poistut tyrmästä.");
            console.wait_key();
            return Location::FifthFloorHub;
        }
        return std::nullopt;
    };

    auto locked_door = [&]() -> Departure {
        console.print_line("Ovi on lukossa.");
        return std::nullopt;
    };

    const Room cell{
        .title = "Hullun koppi",
        .description =
            "Makaat lattialla pehmustetussa huoneessa. Ovi on lukossa ja ikkunoista on turha edes haaveilla.",
        .empty_lines = false,
        .prompt = "Mitä teet : ",
        .commands = {{"t", examine},
                     {"k", use_action(game, "Mitä käytät : ", "Mihin käytät : ", use_rules)},
                     {"p", locked_door}},
    };
    return run_room(game, cell);
}

}  // namespace kalvenkuru
