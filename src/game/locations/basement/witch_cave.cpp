/*
 * Runs the witch's trade: the doll's head, cut off in the interrogation room, for the strength
 * that frees the sword in ExcaliburCave. The trade is recorded in witch_rewarded, which also
 * silences her request in the description. Examining things here only prints text, so giving is
 * the one command defined in this room that changes the story.
 */
#include "game/engine/room.hpp"
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {

Location WitchCave(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto examine = [&]() -> Departure {
        const std::string answer =
            examine_list(game, "Tutkit luolaa ja havaitset : ", {{"1) Noita"}, {"2) Pata"}, {"3) Polkupyörä"}},
                         "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1")
            console.print_line("Tarkistat arviosi - noitahan on kolmesataavuotias - ja näyttäkin rusinalta.");
        if (answer == "2") console.print_line("Tähän liemeen et kieltäsi halua polttaa.");
        if (answer == "3")
            console.print_line("Merkki on Nopsa ja malli Picnic. Toteat, että tämähän on melkoinen klassikko.");
        return std::nullopt;
    };

    // The witch takes the head here; in every other room "a" gives nothing.
    auto give_to_witch = [&]() -> Departure {
        // Both questions are asked before anything is checked, so the player can't tell from the
        // prompts whether the item was wrong or the receiver.
        const std::string item = console.ask("Mitä haluat antaa ? ");
        const std::string receiver = console.ask("Kenelle ? ");
        // All four parts must hold: the exact item, the exact receiver, the head owned and no
        // reward given yet. Naming the head without having has_doll_head at 1 passes silently.
        if (item == "nuken pää" && receiver == "noita" && s.has_doll_head == 1 && s.witch_rewarded == 0) {
            console.print_line(
                "Ojennat noidalle giljotiinilla mestaamasi nuken pään ja toivot että se menee täydestä.");
            console.print_line(
                "Noita näyttää tyytyväiseltä ja palkitsee sinut. Hän kaivaa luolansa uumenista pullon, joka antaa "
                "nauttijalleen tuhannen adoniksen voimat. Nautit pullon sisällön ja tunnet kuinka voima virtaa "
                "kehossasi.");
            s.witch_rewarded = 1;
        }
        // Has to follow the reward, so that the same call which sets witch_rewarded to 1 also
        // takes the head away. It doesn't depend on the words typed: once she has been paid, any
        // later giving here sets has_doll_head to 0 again.
        if (s.witch_rewarded == 1) s.has_doll_head = 0;
        return std::nullopt;
    };

    const Room cave{
        .title = "Noidan luola",
        .underline_colour = 4,
        .describe = [&]() -> Departure {
            console.print_line(
                "Astut sisään ja kaksisataavuotias vanha raahka, jonka tunnistat noidaksi, kääntyy katsomaan sinua. "
                "Noita keittelee suuressa rautapadassaan salaperäisiä liemiään.");
            if (s.witch_rewarded == 0)
                console.print_line(
                    "Noita kertoo tarvitsevansa liemeensä vielä yhden aineksen, ihmisen pään. Palkkioksi noita lupaa "
                    "antaa sinulle tuhannen adoniksen voimat.");
            return std::nullopt;
        },
        .prompt = "Mitä teet ? ",
        .commands = {{"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin haluat käyttää ? ", nullptr)},
                     {"p", go_to(Location::BasementHub)},
                     {"a", give_to_witch},
                     {"t", examine}},
    };
    return run_room(game, cave);
}

}  // namespace kalvenkuru
