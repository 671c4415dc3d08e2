/*
 * Lets the player collect fertilizer, tape and acid from the closet, each recorded as a flag in
 * GameState. The two ingredient tests are lambdas used twice per search, once to build the list
 * and once to accept the choice, so what is shown and what can be taken stay in step. The acid has
 * a simpler rule and depends only on has_acid.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// The bomb's two ingredients and the acid. The ingredients are on offer only
// while no bomb exists and none has gone off, so the bomb is made once a game.
Location CleaningCloset(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    // Computed on each call from the current state, not once on entry, so taking the sack
    // withdraws it at once. With has_fertilizer 0, toilet_bombed 0 and has_bomb 1 the result is
    // false: used-up fertilizer can't be replaced while the bomb exists.
    auto fertilizer_on_offer = [&] { return s.has_fertilizer == 0 && s.toilet_bombed == 0 && s.has_bomb == 0; };
    auto tape_on_offer = [&] { return s.has_tape == 0 && s.toilet_bombed == 0 && s.has_bomb == 0; };

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tutkit komeroa ja :",
                                                {{"1) Lannoittesäkki", fertilizer_on_offer()},
                                                 {"2) Luuta"},
                                                 {"3) Ämpäri"},
                                                 {"4) Rikkihappopullo", s.has_acid == 0},
                                                 {"5) Rulla Vikkeri-teippiä", tape_on_offer()}},
                                                "Mitä haluat kopeloida ? ");
        // The rows keep fixed numbers even when one isn't on offer, so "1" can still be typed and
        // must be checked again here.
        if (answer == "1" && fertilizer_on_offer()) {
            console.print_line(
                "Otat typpipitoisen lannoitesäkin. Mieltäsi askarruttaa, mihin Vikkeriilla oli tapana käyttää "
                "tällaisia.");
            s.has_fertilizer = 1;
        }
        if (answer == "2") console.print_line("Periaatteesi on, ettei karski mies luudanvarteen tartu.");
        if (answer == "3") console.print_line("Et myöskään ämpäriin koske, koska se on siivouksen johdannainen.");
        if (answer == "4") {
            if (s.has_acid == 0) console.print_line("Otat pullollisen rikkihappoa, joka on luonnollisesti vihreätä.");
            // Setting the flag a second time changes nothing, so only the message needs the test.
            // That test must come first, or the message would never print. The dungeon door checks
            // this flag.
            s.has_acid = 1;
        }
        if (answer == "5" && tape_on_offer()) {
            console.print_line("Otat rullan aivan saatanan rumaa harmaata ilmastointiteippiä.");
            s.has_tape = 1;
        }
        return std::nullopt;
    };

    const Room closet{
        .title = "Siivouskomero",
        .description =
            "Siivouskomero on täynnä täysin turhaa tavaraa. Lattiakin on märkä ja katossa on hämähäkin seittiä...",
        .empty_lines = false,
        .prompt = "Mikä on siirtosi ? ",
        .commands = {{"t", examine},
                     {"k", use_action(game, "Mitä käytät : ", "Ja mihin : ", nullptr)},
                     {"p", go_to(Location::FifthFloorHub)}},
    };
    return run_room(game, closet);
}

}  // namespace kalvenkuru
