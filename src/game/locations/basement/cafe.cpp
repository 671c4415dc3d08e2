/*
 * Runs the café robbery as part of the basement hub's pass, not as a location of its own. A
 * robbery succeeds when the typed tool is in WEAPONS and the player owns it; that gives the
 * cigarette and sets cafe_looted, which closes the café for later visits. Refusing, or coming back
 * after the robbery, names the hub as destination, while an attempt of either outcome returns
 * nothing.
 */
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {
namespace {

struct Weapon {
    const char* answer;
    // Pointer to the GameState field that says whether this weapon is owned. It lets one loop test
    // different fields, so a new weapon needs only a new row in the table.
    float GameState::*slot;
    const char* threat;
};

constexpr Weapon WEAPONS[] = {
    {"leka", &GameState::has_sledgehammer,
     "Menet uhkailemaan hirviötä lekalla, ja kun hän ei suostu vaatimuksiisi, humautat häntä lekalla nivusiin..."},
    {"pamppu", &GameState::has_truncheon,
     "Menet uhkailemaan hirviötä pampulla, ja kun hän ei suostu vaatimuksiisi, kopautat häntä pampulla nivusiin..."},
    {"excalibur", &GameState::has_excalibur,
     "Menet uhkailemaan hirviötä excaliburilla, ja kun hän ei suostu vaatimuksiisi, sivallat häntä miekalla "
     "nivusiin..."},
};

}  // namespace

Departure cafe_question(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;

    console.clear_screen();
    console.print_heading("Kahvila", 1);
    // Tested before the question, so the loot can't be taken twice.
    if (s.cafe_looted == 1) {
        console.print_line(
            "Sinulla ei ole tänne enää mitään asiaa. Kolmisarvinen hirviö kieriskelee lattialla tuskissaan "
            "nivusiaan pidellen...");
        console.wait_key();
        return Location::BasementHub;
    }
    console.print_line(
        "Ihmettelet hieman, mitä kahvila tekee tämänkaltaisessa tyrmässä, mutta muistat pian pelintekijän "
        "mieltymykset.");
    console.print_line("Myyjänä toimii kolmisarvinen hirviö. ");
    console.print_line();
    console.print_line(
        "Muistat kuitenkin olevasi täysin pennitön. Yhtäkkiä mielesi tekee ryöstää kahvila. Kaivelet taskujasi ja "
        "mietit, mitä voisit käyttää uhkailuvälineenä...");
    const std::string answer = console.ask("Ryöstätkö kahvilan. (k/e) ? ");

    if (answer == "e") {
        console.print_line("Päätät pysyä lainkuuliaisena.");
        console.wait_key();
        return Location::BasementHub;
    }
    if (answer == "k") {
        s.use_what = console.ask("Mitä välinettä käytät uhkailuun ? ");
        bool threatened = false;
        for (const Weapon& weapon : WEAPONS) {
            // Both halves must hold: typing "leka" with has_sledgehammer at 0 leaves threatened
            // false. The answers in the table differ, so at most one threat is printed.
            if (s.use_what == weapon.answer && s.*weapon.slot == 1) {
                console.print_line(weapon.threat);
                threatened = true;
            }
        }
        if (threatened) {
            console.print_line("Hirviö kellistyy (kirjaimellisesti), ja saat saaliiksi :");
            console.print_line();
            console.print_line("Savukkeen (merkkiä Kulvo Full Flavor)");
            console.print_line("Kupillisen Juhlamokkaa");
            s.has_cigarette = 1;
            s.cafe_looted = 1;
        }
        if (!threatened) console.print_line("Hei, herätys. Eihän tuollainen pelota edes naapurin marsua.");
    }
    // After a robbery attempt or any other answer the hub takes over again.
    return std::nullopt;
}

}  // namespace kalvenkuru
