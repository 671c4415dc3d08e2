/*
 * Tells the fall into the well and then holds the player at the bottom until the toilet paper is
 * used on the crank. The fall is printed before run_room starts, so it appears once per visit,
 * while the room's own description belongs to the Room. The alarm clock can be picked up here, and
 * climbing out leads to the basement hub.
 */
#include "game/engine/room.hpp"
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {

Location WellBottom(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    console.clear_screen();
    console.print_line(
        "Otat vauhtia ja sukellat kaivoon kuin Tuimelo. Tigettuasi noin kymmenen metriä tunnet tömähdyksen ja "
        "kovaa kipua perseessäsi. Toteat, että ei tämä kaivo loppujen lopuksi ollutkaan pohjaton. Sinulla on "
        "kuitenkin uusi ongelma.");
    console.wait_key();

    auto examine = [&]() -> Departure {
        // The clock is offered only if the player doesn't have it and it isn't marked as gone.
        // With has_clock 0 but well_clock_gone 1, for example, it stays off the list.
        const bool clock_here = s.has_clock == 0 && s.well_clock_gone == 0;
        const std::string answer =
            examine_list(game, "Tutkit ympäristöä ja toteat : ",
                         {{"1) Veivi"}, {"2) Kellolta näyttävä esine", clock_here}, {"3) Menninkäinen"}},
                         "Mitä tahdot tutkia lähemmin ? ");
        if (answer == "1") console.print_line("Kaivon veivi. Kymmenen metriä yläpuolellasi.");
        // The condition is repeated because "2" can be typed even when that row isn't on offer;
        // without it the clock could be taken again.
        if (answer == "2" && s.has_clock == 0 && s.well_clock_gone == 0) {
            console.print_line("Koppaat tavallisen herätyskellon, joka ei kylläkään käy.");
            s.has_clock = 1;
        }
        if (answer == "3") console.print_line("Olet tainnut lyödä pääsikin, koska ei täällä mitään menninkäisiä ole.");
        return std::nullopt;
    };

    // The only way out: the roll sticks to the crank and holds the climber.
    auto climb = [&]() -> Departure {
        // Needs s.use_what and s.use_on filled in this order; crank on paper does nothing here.
        // The paper must also be owned, and has_toilet_paper keeps its value after the climb.
        if (s.use_what == "wcpapru" && s.use_on == "veivi" && s.has_toilet_paper == 1) {
            console.print_line(
                "Viskaat vessapaperirullan ylös kaivosta. Paperi tarttuu välittömästi tahmaiseen veiviin. Kiipeät "
                "ylös kaivosta ja kiität herraa siitä, että mielisairaalassa ei käytetä liian pehmeää wc-paperia.");
            console.wait_key();
            return Location::BasementHub;
        }
        return std::nullopt;
    };

    const Room bottom{
        .title = "Kaivo (sisäpuolelta)",
        .description =
            "Olet kaivon pohjalla ja yläpuolellasi näet vain himmeää valoa ja kaivon veivin. Sen lisäksi "
            "persettäsi kivistää mukavasti.",
        .prompt = "Mitä yrität tehdä. (Huom. Tilanne on epätoivoinen...)",
        .commands = {{"p",
                      [&]() -> Departure {
                          console.print_line("Hinaa perseesi ensin ylös kaivosta.");
                          // An empty Departure keeps the player in the well, unlike "p" in the
                          // neighbouring rooms, which goes to the hub.
                          return std::nullopt;
                      }},
                     {"t", examine},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin haluat käyttää ? ", climb)}},
    };
    return run_room(game, bottom);
}

}  // namespace kalvenkuru
