#include "game/engine/screens.hpp"

namespace kalvenkuru {

void show_story(Game& game, std::string_view notice) {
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
    for (const char* line : LINES) game.console.print_line(line);
    if (!notice.empty()) {
        // Written without a line end, so the bottom line does not scroll the story.
        game.console.locate(SCREEN_ROWS, 1);
        game.console.set_color(15);
        game.console.print_text(notice);
        game.console.set_color(7);
    }
    game.console.wait_any_key();
}

}  // namespace kalvenkuru
