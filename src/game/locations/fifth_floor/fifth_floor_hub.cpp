/*
 * Plays the fifth floor's menu and maps the answer to a room. A pass sets the floor, saves, draws
 * the screen and asks; plain doors are looked up in a table, while the locked room and the menu
 * are handled apart. Answers that lead nowhere end the pass without a destination.
 */
#include "game/engine/room.hpp"
#include "game/engine/save_load.hpp"
#include "game/engine/screens.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/pictures/picture.hpp"

namespace kalvenkuru {
namespace {

Departure hub_pass(Game& game) {
    Console& console = game.console;
    // Set before the save so that it is stored with it. The keypad also relies on it: on floor 5
    // the right code leads to the basement and a wrong one back here.
    game.state.floor = 5;
    game.automatic_save.at_hub(game.state);
    // The underline stops at the game's name; the version is left without.
    console.print_heading("                     Kalvenkuru  v. 1.1", 3, 10);
    console.print_text("Kerros : ");
    console.print_number(game.state.floor);
    console.set_color(1);
    console.print_line("▀▀▀▀▀▀▀▀▀▀▀");
    console.set_color(7);
    console.set_color(3);
    console.print_line("··· ");
    console.set_color(7);
    console.print_line(
        "Olet viidennessä kerroksessa. Välttelet vartijaa, joka on kiertelee käytäviä kuin korppikotka haaskaa. "
        "Käytävällä vaeltaa myös muutama sielunsa hukannut eliö. Nenääsi kantautuu haju, jonka tunnistat ehdaksi "
        "paskaksi...");
    console.set_color(3);
    console.print_line("···");
    console.set_color(7);
    console.print_heading("Minne tahdot mennä?", 9);
    for (const char* line :
         {" 1) Toiletti", " 2) Lepohuone", " 3) Hissi", " 4) Siivouskomero", " 5) Kuulusteluhuone",
          " 6) Hullun huone #1", " 7) Hullun huone #2 (sinun huoneesi)", " 8) Vartijan koppi", " 9) *MENU*"})
        console.print_line(line);
    console.set_color(2);
    const std::string answer = console.ask(" >");
    console.set_color(7);

    // Holds only the choices that lead straight to a location, which is why 7 and 9 are absent.
    static const std::pair<const char*, Location> DOORS[] = {
        {"1", Location::Toilet},         {"2", Location::RestRoom},          {"3", Location::ElevatorHall},
        {"4", Location::CleaningCloset}, {"5", Location::InterrogationRoom}, {"6", Location::MadmanRoom},
        {"8", Location::GuardBooth},
    };
    for (const auto& [choice, location] : DOORS) {
        // The whole text is compared, so "1" opens the toilet but "10" matches no door.
        if (answer == choice) return location;
    }
    // Doesn't return here: the player sees the message and the pass ends with no destination.
    if (answer == "7") console.print_line("Ovi on lukossa, eikä sinulla muutenkaan ole halua palata sinne.");
    if (answer == "9") return GameMenu(game);
    return std::nullopt;
}

}  // namespace

Location FifthFloorHub(Game& game) {
    return run_passes(game, [&] { return hub_pass(game); });
}

}  // namespace kalvenkuru
