#include "game/engine/room.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"

namespace kalvenkuru {

// The staff rest room: the doll in the toy pile and the bookshelf, which shows
// one book at a time and moves on by one at every examine of the room.
Location RestRoom(Game& game) {
    Console& console = game.console;
    GameState& s = game.state;
    int book_index = game.random_whole(4);  // drawn anew on every entry

    auto examine = [&]() -> Departure {
        const std::string answer =
            examine_list(game, "Tutkit huonetta ja toteat : ", {{"1) Lelukasa"}, {"2) Kirjahylly"}, {"3) Iltaturinat"}},
                         "Mitä haluat tutkia lähemmin ? ");
        if (answer == "1") {
            if (s.has_doll == 1) console.print_line("Et löydä kasasta muuta mielenkiintoista.");
            if (s.doll_beheaded == 1) console.print_line("Et löydä kasasta muuta mielenkiintoista.");
            if (s.has_doll == 0 && s.doll_beheaded == 0) {
                console.print_line(
                    "Muistat, että isäsi ei koskaan antanut sinun leikkiä nukeilla, joten koppaat yhden taskuusi.");
                s.has_doll = 1;
            }
        }
        if (answer == "2") {
            // The cookbook test comes first, so taking the guide shows the guide's text alone.
            if (book_index == 4 && s.has_guide == 1) console.print_line("Maukasta ruokaa kasviksista. Oksennat.");
            if (book_index == 4 && s.has_guide == 0) {
                console.print_line(
                    "Näin rakennat aikakoneen kolmessa minuutissa. Hmmmm... Kirja kerää välittömästi mielenkiintosi "
                    "ja päätät laittaa murikan taskuusi.");
                s.has_guide = 1;
            }
            if (book_index == 1) console.print_line("Pallervo:n muistelmat. Ei kiinnosta.");
            if (book_index == 2) console.print_line("Tirvanko. Ei kiinnosta.");
            if (book_index == 3) console.print_line("Vorskin elämäkerta. Ei kiinnosta.");
        }
        if (answer == "3")
            console.print_line(
                "Etusivulla lukee : Mies mätäni, korttikauppa evakkoon. Sivut ovat liimautuneet kiinni. Ei kiinnosta.");
        book_index = book_index + 1;
        if (book_index > 4) book_index = 1;
        return std::nullopt;
    };

    const Room rest_room{
        .title = "Lepohuone",
        .description =
            "Lepohuoneessa tuoksuu kahvi ja pulla. Valitettavasti silmääsi ei osu pullankänttyä saati sitten "
            "juhlamokkaa. Nurkassa on kasa leluja, ja kirjahyllyssä henkilökunnan taukolukemistoa.",
        .prompt = "Mitä teet ? ",
        .commands = {{"p", go_to(Location::FifthFloorHub)},
                     {"t", examine},
                     {"k", use_action(game, "Mitä haluat käyttää ? ", "Mihin ? ", nullptr)}},
    };
    return run_room(game, rest_room);
}

}  // namespace kalvenkuru
