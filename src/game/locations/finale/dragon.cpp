/*
 * Plays two linked scenes in which a few exact answers decide between death and escape. The
 * encounter needs has_excalibur and then the one right target to reach the chase; its other paths
 * return End. The chase asks until it gets k, which leads to Nubia, or e, which leads to End.
 * Neither scene changes game.state.
 */
#include "game/locations/finale/finale.hpp"
#include "game/locations/finale/pauses.hpp"

namespace kalvenkuru {

Location DragonEncounter(Game& game) {
    Console& console = game.console;
    console.set_color(7);  // the maze leaves black as the colour
    console.clear_screen();
    console.print_line(
        "Yhtäkkiä eteesi ilmestyy seitsenpäinen lohikäärme, jolla on seitsemän kruunua, ja joka osaa seitsemää "
        "kieltä.");
    // Without the sword the scene is over before the target list, so the question below is put
    // only to a player who carries it.
    if (game.state.has_excalibur == 0) {
        console.print_line("Lohikäärme hyökkää kimppuusi ja syö sinulta pään.");
        console.wait_key();
        return Location::End;
    }
    console.print_line(
        "Lohikäärme lähestyy sinua. Kaivat esiin Excaliburin, miekkojen miekan, ja päätät näyttää lohikäärmeelle, "
        "kuka on miehistä kovin.");
    console.print_heading("Kohotat miekkasi ja lyöt lohikäärmettä : ", 1);
    for (const char* target : {"1) Päähän", "2) Sydämeen", "3) Jalkaan", "4) Nivusiin", "5) Vasempaan munuaiseen",
                               "6) Oikeaan munuaiseen", "7) Siipeen"})
        console.print_line(target);
    const std::string answer = console.ask(">");
    // Compared as typed text, so an empty line or an answer outside the list counts as a wrong
    // blow and falls through to the death below.
    if (answer == "4") {
        console.print_line(
            "Karjaiset ja valtavalla voimalla isket miekan lohikäärmeen nivusiin. Lohikäärme päästää ulahduksen ja "
            "syttyy palamaan (?). Juokset lohikäärmeen ohi ja haistat, kuinka läski tummuu... ");
        console.print_line("Ihmettelet hetken, että miksi tässä pelissä täytyy kaikkia huitoa nivusiin...");
        console.wait_key();
        return Location::DragonChase;
    }
    console.print_line(
        "Survaiset lohikäärmettä, mutta lohikäärmeen vihreä veri vain roiskuu silmillesi ja sokeudut. Lohikäärme "
        "syö sinut suihinsa antaen jokaiselle seitsemälle päälleen yhtä paljon purtavaa...");
    return Location::End;
}

Location DragonChase(Game& game) {
    Console& console = game.console;
    // The dots are placed on row 1 from column 9 on. The text fits them only on a cleared screen,
    // where its eight characters fill columns 1 to 8.
    console.clear_screen();
    console.print_line("Juokset.");
    running_dots(console);
    // An answer other than k or e matches neither test, so the screen is cleared and the question
    // comes again. The run with its dots stays outside the loop and is not replayed.
    for (;;) {
        console.clear_screen();
        console.print_line(
            "Huomaat, että lohikäärme on saanut tulen sammumaan ja jahtaa nyt sinua kymmenen kaverinsa kanssa.");
        const std::string answer = console.ask(
            "Huomaat edessäsi pelastuksen : Todennäköinen aika-avaruus-paradoksi-pyörre. Hyppäämällä tähän "
            "pyörteeseen voisit ehkä pelastautua lohikäärmeeltä. Hyppäätkö (k/e) ? ");
        if (answer == "e") {
            console.clear_screen();
            console.print_line("Juokset.");
            running_dots(console);
            console.clear_screen();
            console.print_line(
                "Kompastut ja lohikäärmeet saavuttavat sinut. Lohikäärmeet tunkevat sinut lihamyllyyn ja syövät "
                "spagetin kanssa.");
            console.wait_key();
            return Location::End;
        }
        if (answer == "k") return Location::NubiaHub;
    }
}

}  // namespace kalvenkuru
