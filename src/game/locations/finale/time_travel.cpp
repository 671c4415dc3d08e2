/*
 * Plays a timed sequence that takes no answers until its end, then lets one typed item choose the
 * ending. The events are printed from the table in order, with timed_pause setting the pace
 * between screens and lines. The only state read directly here is has_mirror, and nothing is
 * written.
 */
#include "game/locations/finale/time_travel.hpp"

#include "game/engine/shared_commands.hpp"
#include "game/locations/finale/finale.hpp"
#include "game/locations/finale/pauses.hpp"

namespace kalvenkuru {

// Must hold EVENT_COUNT texts: a shorter list still compiles and leaves null pointers at the end,
// which the loop below would hand to print_line.
const std::array<const char*, EVENT_COUNT> TIME_TRAVEL_EVENTS = {
    "   Alienit kylvävät Tellus-nimiselle planeetalle elämän siemenen",
    "   Ensimmäiset lihansyöjät kehittyvät",
    "   Nuijasota alkaa",
    "   Pallervo syntyy",
    "   Vaprio parantaa tyhmän",
    "   Pallervo astuu presidentinvirkaan",
    "   Toisen maailmansodan diktaattori hyökkää Puolaan",
    "   Kamppailuelokuvien tähti potkaisee ensimmäisen kung-fu-potkunsa",
    "   Suomalaissyntyinen sotilas katoaa Laosissa",
    "   Pallervo:n terveys ailahtelee",
    "   Total Gym tulee markkinoille",
    "   Venäjän presidentille tehdään kolminkertainen maksansiirto",
    "   Vihreiden olemassaolo puolueena lakkaa",
    "   Kommunistit myöntävät olleensa koko ajan *******",
    "   Laosissa kadonnut sotilas bongataan suomalaisen pikkukaupungin huoltoasemalla",
    "   Kung-fu-tähti nyrjäyttää nilkkansa ja hänen tv-sarjansa pannaan jäihin",
    "   Eräs kansakunta rakentaa atomipommin ja räjäyttää vahingossa itsensä",
    "   Vaprio syntyy uudelleen maan päälle kuuluisana lännenelokuvanäyttelijänä",
};

Location TimeTravel(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_line("Vedät vivusta ja maa jalkojesi alla tärisee. Imeydyt aikapyörteeseen ja dematerialisoidut...");
    // A pause ends just past a whole second, so the next one starts from that second and lasts
    // about two. With 2 here, 18 for the events and two more pairs, the 24 pauses take about 48
    // seconds.
    timed_pause(console);
    timed_pause(console);

    console.clear_screen();
    console.print_heading("Lennät läpi ajan ja edessäsi vilahtelee seuraavat tapahtumat :", 1);
    for (const char* event : TIME_TRAVEL_EVENTS) {
        timed_pause(console);
        console.print_line(event);
    }
    timed_pause(console);
    timed_pause(console);

    console.clear_screen();
    console.print_line("Tipahdat pyörteestä miälisairaalan portin ulkopuolelle. Sinua odottaa kuitenkin yllätys.");
    console.print_line("Noita ei nimittäin ole tyytyväinen saamansa 'ihmisen' pään laatuun. Noita sanoo tarvitsevansa");
    console.print_line(
        "ihmisen pään ja ottavansa sen vaikka sinulta. Ehdit tehdä yhden harkitun liikkeen ennen kuin noita");
    console.print_line("heittää päällesi ihmiseltä pään irroittavan loitsun.");
    timed_pause(console);
    timed_pause(console);

    console.print_line();
    print_carried_items(game);
    for (;;) {
        // Only an empty line is asked again. The first other answer is final, and peili without
        // has_mirror set leads to the failure like a wrong word does.
        const std::string answer = console.ask("Mitä siis käytät ? ");
        if (answer == "peili" && game.state.has_mirror == 1) return Location::MirrorEnding;
        if (!answer.empty()) return Location::FailureEnding;
    }
}

}  // namespace kalvenkuru
