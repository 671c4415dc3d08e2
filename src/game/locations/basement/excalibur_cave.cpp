/*
 * Lets the player pull the sword from the stone, which works only after the witch's reward.
 * WitchCave sets witch_rewarded, this room reads it and sets has_excalibur, and the café accepts
 * the sword as a weapon. The description and the list of things to examine both follow
 * has_excalibur.
 */
#include "game/engine/room.hpp"
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {

Location ExcaliburCave(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    auto examine = [&]() -> Departure {
        // Two rows share number 1, but their conditions exclude each other, so the stone is
        // offered either with the sword or without it.
        const std::string answer = examine_list(game, "Tutkit luolaa ja toteat : ",
                                                {{"1) Kivi, jossa pystyssä valtava miekka", s.has_excalibur == 0},
                                                 {"1) Kivi", s.has_excalibur == 1},
                                                 {"2) Seinä"}},
                                                "Mitä haluat tutkia ? ");
        if (answer == "1" && s.has_excalibur == 1) console.print_line("Kopeloit kiveä.");
        if (answer == "1" && s.has_excalibur == 0 && s.witch_rewarded == 1)
            console.print_line("Tartut lujasti miekkaan käsiksi, ja tuhannen adoniksen voimin kiskot miekan kivestä.");
        if (answer == "1" && s.has_excalibur == 0 && s.witch_rewarded == 0)
            console.print_line("Tartut lujasti miekkaan käsiksi, mutta et saa sitä liikahtamaan.");
        // Kept after the messages because they test the old value. With has_excalibur 0 and
        // witch_rewarded 1, only the pulling text prints and then the flag becomes 1; set before
        // the first test, it would bring up the bare stone's text instead.
        if (answer == "1" && s.has_excalibur == 0 && s.witch_rewarded == 1) s.has_excalibur = 1;
        if (answer == "2") console.print_line("Seinällä lukee : Lyö nivusiin!");
        return std::nullopt;
    };

    const Room cave{
        .title = "Excalibur-luola",
        .describe = [&]() -> Departure {
            if (s.has_excalibur == 1)
                console.print_line("Tämä on tyhjä luola, jonka keskellä on suuri kivi, josta vedit miekan.");
            if (s.has_excalibur == 0)
                console.print_line("Tämä on tyhjä luola, jonka keskellä on suuri kivi, jossa on kiinni suuri miekka.");
            return std::nullopt;
        },
        .prompt = "Mitä haluat tehdä ? ",
        .commands = {{"p", go_to(Location::BasementHub)},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Ja mihin ? ", nullptr)},
                     {"t", examine}},
    };
    return run_room(game, cave);
}

}  // namespace kalvenkuru
