// A game on the headless device, with the random generator chosen by the test.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "console/console.hpp"
#include "game/game.hpp"
#include "locations/location_table.hpp"
#include "support/headless_device.hpp"
#include "support/memory_files.hpp"

namespace kalvenkuru::testing {

class GameTest : public ::testing::Test {
protected:
    HeadlessDevice device;
    MemoryFiles files;
    Console console{device};
    double r = 0;
    Game game{console, files, {}, [this] { return r; }, find_location};

    // Runs locations from `first` until the script of keys runs out (or the game
    // ends) and returns the location that was running when it stopped.
    Location play(Location first) {
        Location current = first;
        try {
            while (current != Location::End) current = game.find_location(current)(game);
            console.present();
        } catch (const ProgramEnd&) {
        }
        return current;
    }

    // The pictures the game ships with, where the game looks for them.
    void add_shipped_pictures() {
        for (const char* name : {"vansu.pal", "vansu.kuv", "vansu2.pal", "vansu2.kuv"})
            files.copy_in(name, std::string(KALVENKURU_SOURCE_DIR "/data/") + name);
    }

    std::string screen() const { return screen_text(device.last_screen()); }
    std::string row(int n) const { return screen_row(device.last_screen(), n); }
    const Cell& cell(int row, int column) const { return device.last_screen().at(row, column); }
};

}  // namespace kalvenkuru::testing
