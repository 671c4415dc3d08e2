/*
 * Runs the fifth-floor hub and the two ways into the game. Both entries show the opening picture
 * first; a new game then goes through story and help to this hub, while a continued one replaces
 * the state and resumes at the hub its floor names. Each hub pass records the floor, reports to
 * the automatic save, draws the corridor and turns one answer into a departure.
 */
#include "game/fifth_floor_hub.hpp"

#include "game/room.hpp"
#include "game/save_load.hpp"
#include "game/screens.hpp"
#include "graphics/picture.hpp"

namespace kalvenkuru {
namespace {

Outcome hub_pass(Game& game) {
    Console& console = game.console;
    // Has to be set before the state is handed to the automatic save, because resuming picks the
    // hub from this number: 5 leads back here.
    game.state.floor = 5;
    game.automatic_saving.at_corridor(game.state);
    console.print_line("                     Kalvenkuru  v. 1.1");
    console.set_color(3);
    console.print_line("                     ▀▀▀▀▀▀▀▀▀▀");
    console.set_color(7);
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
    console.print_heading("Minne tahdot mennä?", 9, 19);
    for (const char* line :
         {" 1) Toiletti", " 2) Lepohuone", " 3) Hissi", " 4) Siivouskomero", " 5) Kuulusteluhuone",
          " 6) Hullun huone #1", " 7) Hullun huone #2 (sinun huoneesi)", " 8) Vartijan koppi", " 9) *MENU*"})
        console.print_line(line);
    console.set_color(2);
    const std::string answer = console.ask(" >");
    // The prompt and the typed answer are in colour 2; the reset keeps whatever is printed next in
    // the normal colour.
    console.set_color(7);

    // Only choices that lead straight to a location are listed; 7 and 9 are handled below because
    // they print a text or open the menu.
    static const std::pair<const char*, Location> DOORS[] = {
        {"1", Location::Toilet},         {"2", Location::RestRoom},          {"3", Location::ElevatorHall},
        {"4", Location::CleaningCloset}, {"5", Location::InterrogationRoom}, {"6", Location::MadmanRoom},
        {"8", Location::GuardBooth},
    };
    for (const auto& [choice, location] : DOORS) {
        if (answer == choice) return location;
    }
    // Falls through to the empty result, so the message stays up until a key starts the next pass.
    if (answer == "7") console.print_line("Ovi on lukossa, eikä sinulla muutenkaan ole halua palata sinne.");
    if (answer == "9") return GameMenu(game);
    return std::nullopt;
}

}  // namespace

Location FifthFloorHub(Game& game) {
    return run_passes(game, [&] { return hub_pass(game); });
}

namespace {

void open_with_picture(Game& game) {
    game.console.clear_screen();
    // A generator supplied by the caller is kept, which lets a replay use its own numbers; the
    // clock seeds one only when none was given.
    if (!game.random_fraction) game.random_fraction = clock_seeded_random(game.console.clock());
    show_picture(game.console, game.files, "vansu");
}

Location begin_new_game(Game& game, std::string_view notice = {}) {
    show_story(game, notice);
    show_help(game);
    return Location::FifthFloorHub;
}

}  // namespace

Location start_up(Game& game) {
    open_with_picture(game);
    return begin_new_game(game);
}

Location continue_game(Game& game) {
    open_with_picture(game);
    if (const std::optional<GameState> kept = game.automatic_saving.kept_game(game.state)) {
        // The whole state is replaced before resuming, since resume_at_floor reads the floor from
        // it.
        game.state = *kept;
        // Dereferencing requires a kept floor of 5, 1 or 3; hub_of_floor returns nothing for other
        // values.
        return *resume_at_floor(game);
    }
    return begin_new_game(game, "Jatkettavaa peliä ei ole tallessa, joten alkaa uusi peli.");
}

}  // namespace kalvenkuru
