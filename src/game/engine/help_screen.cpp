/*
 * Prints a fixed page of instructions and holds it until a key is pressed, without reading or
 * changing the game state.
 */
#include "game/engine/screens.hpp"

namespace kalvenkuru {

void show_help(Game& game) {
    static const char* const LINES[] = {
        "Kalvenkuru.",
        "                             ",
        "Ohjeet:",
        "",
        " Kun sinulta kysytään, sinä vastaat.",
        " Jos sinulta ei kysytä, ei vastauskaan ole tarpeellinen.",
        "   Komentoja:",
        "     k = käytä",
        "     i = inventaario",
        "     a = anna",
        "     l = lue",
        "     p = palaa",
        "     t = tutki",
        "     o = ohje, ELI TÄMÄ SIVU (käytä harkiten, älä yliannostele!)",
        "",
        " Käytä-komennossa kannattaa käyttää kättä objektiin, jos jää jumiin.",
        "   Esim. k <ENTER> käsi <ENTER> seinä",
        " Jos peli alkaa jurppia, kannattaa huutaa ääneen kirosana ja sulkea kone.",
        " Myös pelin poistaminen kovalevyltä on havaittu tehokkaaksi keinoksi.",
        "    Tallennusmekanismi on tässä versiossa selvää pässinlihaa.",
        "         !!!KÄYTÄ SANOJA PERUSMUODOSSA!!!",
        " Pelin vaikeusasteesta ei voi valittaa. [K-16]",
    };
    game.console.clear_screen();
    for (const char* line : LINES) game.console.print_line(line);
    // The page needs a wait of its own because a caller may clear the screen straight afterwards:
    // when a new game begins, the first hub's pass does so at once and the text would vanish
    // unread.
    game.console.wait_any_key();
}

}  // namespace kalvenkuru
