/*
 * Shows the two outcomes of the last meeting with the witch, both of which return End. Only the
 * winning one calls the automatic save and shows a picture; the losing one prints its lines and
 * returns at once.
 */
#include "game/locations/finale/finale.hpp"
#include "game/pictures/picture.hpp"

namespace kalvenkuru {

Location MirrorEnding(Game& game) {
    // Comes before the text and the key wait, so it has already run if the player closes the game
    // while the ending is on screen.
    game.automatic_save.won();
    Console& console = game.console;
    console.clear_screen();
    console.print_line(
        "Kaivat nopeasti taskustasi peilin ja suuntaat sen noitaan päin. Noita heittää loitsunsa, mutta loitsu "
        "kimpoaa takaisin ja noidalta irtoaa pää.");
    console.print_line(
        "Samalla soi summeri, mikä tarkoittaa sitä, että miälisairaalan asukkailla on leikkituokio. Hullut ovat "
        "miälissään, koska heillä on nyt uusi jalkapallo.");
    console.wait_any_key();
    // The picture ends on the cleared text screen, which the game leaves behind.
    show_picture(console, game.files, "vansu2");
    return Location::End;
}

Location FailureEnding(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    for (const char* line :
         {"Aijai... ei tainnut tehota. Nyt on kuitenkin tältä pojalta pää irti.",
          "Mitä tästä voimme oppia tulevia seikkailuja silmällä pitäen?",
          "Ainakin sen, että noidan saa suututtaa, mutta täytyy tietää miten noita", "lepytetään(/tapetaan)..."})
        console.print_line(line);
    return Location::End;
}

}  // namespace kalvenkuru
