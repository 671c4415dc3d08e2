#include "game/screens.hpp"

namespace kalvenkuru {

void show_story(Game& game) {
    static const char* const LINES[] = {
        "Eräänä iltana istuit väsyneenä television ääressä, kun ruutu alkoi yhtäkkiä hehkua ja korkeampi ääni "
        "käski sinua nousemaan ja aloittamaan ristiretken kaikkia maailman hippejä vastaan.",
        "Totellen näkyäsi ostit lähimmästä levykaupasta halvimman mahdollisen rap-levyn, lainasit naapurin "
        "kasettisoittimen ja ajoit yön pimeydessä kohti kaupungin laidalla sijaitsevaa hippikommuunia.",
        "Painoit korvatulpat tiukasti korviisi, jätit soittimen kadulle pauhaamaan täysillä ja odotit "
        "kärsivällisesti, kunnes kuusituhatta hippiä oli kaatunut kuolleena kukkapenkkeihinsä.",
        "Poliisi saapui paikalle vasta aamulla, löysi sinut hymyilemästä keskeltä kukkaseppeleiden merta ja "
        "pidätti sinut ennen kuin ehdit selittää mitään jumalallisesta tehtävästäsi.",
        "Oikeus ei ottanut kantaa hippeihin, mutta rap-musiikin soittamisesta julkisella paikalla se tuomitsi "
        "sinut elinkautiseen palvelukseen Kalvenkurun mielisairaalassa. Nyt on aika päästä pois.",
    };
    game.console.clear_screen();
    for (const char* line : LINES) game.console.print_line(line);
    game.console.wait_any_key();
}

}  // namespace kalvenkuru
