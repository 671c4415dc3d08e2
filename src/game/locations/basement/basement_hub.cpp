/*
 * Plays the basement's menu and turns the typed choice into a Departure for run_passes. Each pass
 * first marks the player as being on floor 1, then saves, then asks, so the save precedes the
 * choice. Choices 3, 6 and 7 pass on the result of another screen, which may be empty; an unknown
 * answer also ends the pass with no destination.
 */
#include "game/engine/room.hpp"
#include "game/engine/screens.hpp"
#include "game/locations/basement/basement.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"

namespace kalvenkuru {
namespace {

Departure hub_pass(Game& game) {
    Console& console = game.console;
    // Must come before at_hub, so the saved state holds this floor. keypad_screen reads it too:
    // with 1, the right code leads up to the fifth floor.
    game.state.floor = 1;
    game.state.elevator_unlocked = 1;
    game.automatic_save.at_hub(game.state);
    console.print_heading("             Kalvenkuru", 4);
    console.print_heading("Kellarikerros", 1);
    console.print_line();
    console.print_line(
        "Olet nyt kerroksessa, joka vaikuttaa kellarilta. Nenääsi kantautuu mädäntyneen ihmisen haju, mutta "
        "skarppaat ja päätät tutkia paikkoja. ");
    console.print_line();
    console.print_heading("Minne haluat mennä ? ", 1);
    for (const char* line : {" 1) Noidan luola (aivan oikein)", " 2) Pohjaton kaivo", " 3) Kahvila", " 4) Vankityrmä",
                             " 5) Excalibur-luola", " 6) Hissi", " 7) *MENU*"})
        console.print_line(line);
    console.print_line();
    const std::string answer = console.ask(" > ");

    if (answer == "1") return Location::WitchCave;
    if (answer == "2") return Location::BottomlessWell;
    // The café, the keypad and the menu may hand control back to this pass.
    if (answer == "3") return cafe_question(game);
    if (answer == "4") return Location::Dungeon;
    if (answer == "5") return Location::ExcaliburCave;
    if (answer == "6") return keypad_screen(game);
    if (answer == "7") return GameMenu(game);
    return std::nullopt;
}

}  // namespace

Location BasementHub(Game& game) {
    return run_passes(game, [&] { return hub_pass(game); });
}

}  // namespace kalvenkuru
