#include "game/game.hpp"

#include <cmath>
#include <memory>
#include <random>
#include <utility>

#include "game/fifth_floor_hub.hpp"
#include "locations/location_table.hpp"

namespace kalvenkuru {

// floor(r * n) + 1 rather than floor(r * n + 1): for r just below 1 the sum can
// round up to n + 1.
int Game::random_whole(int n) { return static_cast<int>(std::floor(random_fraction() * n)) + 1; }

std::function<double()> seeded_random(std::uint64_t seed) {
    auto engine = std::make_shared<std::mt19937_64>(seed);
    return [engine] { return static_cast<double>((*engine)() >> 11) * 0x1.0p-53; };  // 53 random bits in [0, 1)
}

std::function<double()> clock_seeded_random(double seconds_since_midnight) {
    return seeded_random(static_cast<std::uint64_t>(seconds_since_midnight * 1000.0));
}

// One location at a time: each returns before the next starts, so neither the
// stack nor the heap grows with the number of transfers.
void run_game(Game& game, Location first) {
    for (Location next = first; next != Location::End;) next = game.find_location(next)(game);
    game.console.present();  // endings that stop at once leave their text readable
}

ProgramEnd play_game(Device& device, Files& files, const GameStart& start) {
    Console console(device);
    Game game{console, files, {}, start.random, find_location};
    try {
        run_game(game, start_up(game));
    } catch (ProgramEnd& end) {
        return std::move(end);
    }
    return {};
}

}  // namespace kalvenkuru
