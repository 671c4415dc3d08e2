/*
 * Shows a closed shop, waits for a key and sends the player back to the hub, without touching
 * game.state.
 */
#include "game/locations/finale/finale.hpp"

namespace kalvenkuru {

Location NubianShop(Game& game) {
    Console& console = game.console;
    console.clear_screen();
    console.print_heading("Nuubian liha & läski", 1);
    console.print_line(
        "Vesi herahtaa kielellesi jo pelkästä ajatuksesta : nuubian liha ja läski...MMMmmmm... harmi vain että "
        "tämä puoti on nyt suljettu...");
    console.wait_key();
    return Location::NubiaHub;
}

}  // namespace kalvenkuru
