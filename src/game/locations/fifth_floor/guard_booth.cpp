/*
 * Stages the guard's booth in two states, chosen by toilet_bombed. While it is 0, the describe
 * step itself returns OwnCell, so a visit ends before any searching. Otherwise the player can
 * collect the battery, the truncheon and the key card, each kept as a flag in GameState. The
 * truncheon serves as a weapon in the café and the card opens the elevator's keypad.
 */
#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {
namespace {

const char* const TV_PROGRAMMES[] = {
    "onnenpyörää.", "vompen spelejä.", "tuhvoa.", "tölkkeä ja lomppea.", "mustaa kyytä.", "credoa.",
};

}  // namespace

// While the guard sits at his post the booth is a trap that ends in the own
// cell; once the toilet has blown up he is gone and the booth can be searched.
Location GuardBooth(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;
    std::string tv_programme;

    auto examine = [&]() -> Departure {
        const std::string answer = examine_list(game, "Tutkit koppia ja toteat : ",
                                                {{"1) Puhelin"},
                                                 {"2) Paristo", s.has_battery == 0},
                                                 {"3) Kumipamppu", s.has_truncheon == 0},
                                                 {"4) Magneettikortti", s.has_key_card == 0}},
                                                "Minkä kanssa tahdot tehdä lähempää tuttavuutta ? ");
        if (answer == "1")
            console.print_line("Puhelin on liimattu pöytään kiinni, mutta käyttämistä kannattaa kokeilla.");
        // The three items follow one pattern: the message depends on the old flag, then the flag
        // is set regardless. Choosing "2" with has_battery already 1 therefore prints nothing and
        // changes nothing.
        if (answer == "2") {
            if (s.has_battery == 0)
                console.print_line(
                    "Sullot taskuusi 9V pariston. Kokeilet pariston tehoa kielelläsi ja käräytät makuelimesi.");
            s.has_battery = 1;
        }
        if (answer == "3") {
            if (s.has_truncheon == 0) console.print_line("Sullot kymmenen tuuman kumipampun taskuusi.");
            s.has_truncheon = 1;
        }
        if (answer == "4") {
            if (s.has_key_card == 0) console.print_line("Sujautat taskuusi magneettikortin.");
            s.has_key_card = 1;
        }
        return std::nullopt;
    };

    // Only the hand used on the telephone counts, in that order; the typed number is dropped and
    // the player stays in the booth.
    auto use_rules = [&]() -> Departure {
        // The telephone takes any number and connects nowhere.
        if (s.use_what == "käsi" && s.use_on == "puhelin") console.ask_number("Anna numero : ");
        return std::nullopt;
    };

    // Both answers are thrown away, so nothing can be given to anyone here and no item is lost by
    // trying.
    auto give = [&]() -> Departure {
        console.ask("Mitä haluat antaa : ");
        console.ask("Kenelle : ");
        return std::nullopt;
    };

    const Room booth{
        .title = "Vartijan koppi",
        .describe = [&]() -> Departure {
            // A new programme every turn, whether or not anyone is watching.
            tv_programme = TV_PROGRAMMES[game.random_whole(6) - 1];
            if (s.toilet_bombed == 0) {
                console.print_text("Vartija istuu kopissaan ja katsoo tyytyväisenä ");
                console.print_text(tv_programme);
                console.print_line(
                    "Huomatessaan sinut hän antaa hälytyksen ja muut vähemmän laiskat vartijat taluttavat sinut "
                    "takaisin pehmustettuun huoneeseesi.");
                // Holds the capture text on the screen until a key is pressed, before the player
                // is moved to the cell.
                console.wait_key();
                return Location::OwnCell;
            }
            console.print_line(
                "Vartija on näemmä kuullut vessassa tapahtuneen pamauksen ja on lähtenyt selvittämään ongelmaa...");
            return std::nullopt;
        },
        .empty_lines = false,
        .prompt = "Mikä on seuraava siirtosi ? ",
        .commands = {{"t", examine},
                     {"k", use_action(game, "Mitä haluat käyttää : ", "Ja mihin : ", use_rules)},
                     {"a", give},
                     {"p", go_to(Location::FifthFloorHub)}},
    };
    return run_room(game, booth);
}

}  // namespace kalvenkuru
