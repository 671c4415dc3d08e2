/*
 * Asks whether to jump into the well: "k" leads to WellBottom, "e" back to the basement hub, and
 * other input names no destination. The question changes no game state; the fall itself is told by
 * WellBottom.
 */
#include "game/engine/room.hpp"
#include "game/locations/basement/basement.hpp"

namespace kalvenkuru {
namespace {

Departure edge_pass(Game& game) {
    Console& console = game.console;
    console.print_heading("Pohjaton kaivo", 1);
    console.print_line("Olet pohjattoman kaivon äärellä. Yhtäkkiä mielesi alkaa tehdä hypätä pää edellä kaivoon.");
    console.print_line("Hyppäätkö (VAROITUS: Oikeassa elämässä tässä ei kävisi hyvin)");
    const std::string answer = console.ask("(k/e) : ");
    if (answer == "k") return Location::WellBottom;
    if (answer == "e") return Location::BasementHub;
    return std::nullopt;
}

}  // namespace

Location BottomlessWell(Game& game) {
    return run_passes(game, [&] { return edge_pass(game); });
}

}  // namespace kalvenkuru
