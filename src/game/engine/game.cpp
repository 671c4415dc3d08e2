#include "game/engine/game.hpp"

#include <cmath>

namespace kalvenkuru {

// floor(r * n) + 1 rather than floor(r * n + 1): for r just below 1 the sum can
// round up to n + 1.
int Game::random_whole(int n) { return static_cast<int>(std::floor(random_fraction() * n)) + 1; }

// One location at a time: each returns before the next starts, so neither the
// stack nor the heap grows with the number of transfers.
void run_game(Game& game, Location first) {
    for (Location next = first; next != Location::End;) next = game.find_location(next)(game);
    game.console.present();  // endings that stop at once leave their text readable
}

}  // namespace kalvenkuru
