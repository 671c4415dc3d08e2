// Kalvenkuru: escape from the hospital, floor by floor.
#include <unistd.h>

#include <cstdio>
#include <optional>

#include "console/console.hpp"
#include "game/fifth_floor_hub.hpp"
#include "game/game.hpp"
#include "locations/location_table.hpp"
#include "platform/terminal/terminal_device.hpp"

int main() {
    using namespace kalvenkuru;
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fputs("kalvenkuru: the game needs a terminal on its standard input and output\n", stderr);
        return 2;
    }
    int status = 0;
    int stop_signal = 0;
    {
        TerminalDevice device;
        Console console(device);
        Game game{console, {}, nullptr, find_location};
        try {
            run_game(game, start_up(game));
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
        stop_signal = device.stop_signal();
    }
    return stop_signal != 0 ? 128 + stop_signal : status;
}
