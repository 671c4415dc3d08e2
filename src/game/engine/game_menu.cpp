/*
 * Shows the menu once, reads one answer and turns it into a departure. Save and load pass on what
 * their screens return, 6 ends the program, and any other answer returns nothing, so the caller
 * stays where it is.
 */
#include "game/engine/save_load.hpp"
#include "game/engine/screens.hpp"
#include "game/engine/shared_commands.hpp"

namespace kalvenkuru {

Departure GameMenu(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("Menu", 1);
    for (const char* line :
         {" 1) Save", " 2) Load", " 3) Ohje", " 4) Tarina", " 5) Inventaario", " 6) QUIT (suositellaan)"})
        console.print_line(line);
    const std::string answer = console.ask(">>> ");
    if (answer == "1") return save_game(game);
    if (answer == "2") return load_game(game);
    if (answer == "3") show_help(game);
    if (answer == "4") show_story(game);
    if (answer == "5") list_inventory(game);
    if (answer == "6") return Location::End;
    return std::nullopt;
}

}  // namespace kalvenkuru
