#include "game/game.hpp"

#include <cmath>
#include <memory>
#include <random>

namespace kalvenkuru {

// floor(r * n) + 1 rather than floor(r * n + 1): for r just below 1 the sum can
// round up to n + 1.
int Game::random_whole(int n) { return static_cast<int>(std::floor(random_fraction() * n)) + 1; }

bool Game::has_location(Location location) const { return find_location && find_location(location) != nullptr; }

std::function<double()> clock_seeded_random(double seconds_since_midnight) {
    auto engine = std::make_shared<std::mt19937_64>(static_cast<std::uint64_t>(seconds_since_midnight * 1000.0));
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };  // 53 random bits in [0, 1)
}

// One location at a time: each returns before the next starts, so neither the
// stack nor the heap grows with the number of transfers.
void run_game(Game& game, Location first) {
    for (Location next = first; next != Location::End;) next = game.find_location(next)(game);
    game.console.present();  // endings that stop at once leave their text readable
}

}  // namespace kalvenkuru
