// Kalvenkuru: escape from the hospital, floor by floor.
#include <unistd.h>

#include <cstdio>
#include <exception>
#include <memory>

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
    std::unique_ptr<TerminalDevice> device;
    try {
        device = std::make_unique<TerminalDevice>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    int status = 0;
    {
        Console console(*device);
        Game game{console, {}, nullptr, find_location};
        try {
            run_game(game, start_up(game));
        } catch (const ProgramEnd& end) {
            status = end.status;
        }
    }
    const int stop_signal = device->stop_signal();
    device.reset();  // gives the terminal back, with the last screen left readable
    return stop_signal != 0 ? 128 + stop_signal : status;
}
