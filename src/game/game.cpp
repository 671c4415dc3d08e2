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

namespace {

// The note of the program's end and the automatic save's, a line each.
void add_note(ProgramEnd& end, const std::string& note) {
    if (note.empty()) return;
    if (!end.note.empty()) end.note += '\n';
    end.note += note;
}

}  // namespace

ProgramEnd play_game(Device& device, Files& files, const GameStart& start) {
    Console console(device);
    Game game{console, files, {}, start.random, find_location, AutomaticSaving(start.automatic_save)};
    if (game.automatic_saving.follows_every_wait())
        console.set_wait_listener([&game] { game.automatic_saving.before_wait(game.state); });
    ProgramEnd end;
    try {
        run_game(game, start.continue_game ? continue_game(game) : start_up(game));
    } catch (ProgramEnd& stop) {
        if (stop.stopped) game.automatic_saving.stopped(game.state);
        end = std::move(stop);
    }
    if (!start.face_tells_automatic_save) add_note(end, game.automatic_saving.note());
    return end;
}

std::string end_message(const ProgramEnd& end) {
    std::string message;
    std::size_t from = 0;
    while (from < end.note.size()) {
        std::size_t to = end.note.find('\n', from);
        if (to == std::string::npos) to = end.note.size();
        message += "kalvenkuru: " + end.note.substr(from, to - from) + "\n";
        from = to + 1;
    }
    return message;
}

}  // namespace kalvenkuru
