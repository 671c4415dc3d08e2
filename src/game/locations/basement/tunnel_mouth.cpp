#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {

Location TunnelMouth(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("Tunneli-kompleksi", 4);
    // The whole description is the question; the answer is typed after it.
    const std::string answer = console.ask(
        "Olet pimeän tunnelin suulla. Aavistat, että se mitä olet hakemassa, löytyy täältä. Uskallatko siirtyä "
        "luolastoon (k/e) ? (vihje: Pelin ratkaisun kannalta olennaista) ");
    if (answer == "k") return Location::TunnelMaze;
    console.wait_key();
    return Location::Dungeon;
}

}  // namespace kalvenkuru
