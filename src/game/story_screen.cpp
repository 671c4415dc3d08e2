/*
 * Shows the background story on a cleared screen and holds it until a key is pressed.
 */
#include "game/screens.hpp"

namespace kalvenkuru {

void show_story(Game& game) {
    // Each line is long enough to wrap once on the 80-column screen, no more.
    static const char* const LINES[] = {
        "Eräänä iltana torkuit väsyneenä television ääressä, kun ruudusta kuului ääni: nouse ja "
        "hävitä hipit!",
        "Ostit heti halvimman rap-levyn, minkä rahalla sai, ja ajoit keskellä yötä kaupungin "
        "laidalla olevaan hippikommuuniin.",
        "Korvatulpat korvissasi jätit kasettisoittimen kadulle soimaan, kunnes kuusituhatta "
        "hippiä makasi kuolleena nurmella.",
        "Aamulla poliisi löysi sinut hymyilemässä kukkaseppeleiden keskeltä ja talutti sinut "
        "rautoihin selittelyistäsi huolimatta.",
        "Oikeus tuomitsi sinut rap-musiikin soittamisesta elinkautiseen palvelukseen "
        "mielisairaalassa. Nyt on aika lähteä.",
    };
    game.console.clear_screen();
    // Neighbouring string pieces join into one text, so the array has five entries. At two rows
    // each they take about ten rows, which leaves room on a 25-row screen.
    for (const char* line : LINES) game.console.print_line(line);
    // Without this wait the next screen could replace the story before it is read.
    game.console.wait_any_key();
}

}  // namespace kalvenkuru
