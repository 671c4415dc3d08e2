// The whole game, as a face starts it: what it is given, and how it ended.
#pragma once

#include <functional>
#include <string>
#include <utility>

#include "game/console/console.hpp"
#include "game/play/random.hpp"
#include "pc/automatic_save_store.hpp"
#include "pc/device.hpp"
#include "pc/files.hpp"

namespace kalvenkuru {

// How a game begins.
struct GameStart {
    // Empty: seeded from the clock at start-up.
    std::function<double()> random;
    // Where the game keeps its automatic save; none: it keeps nothing.
    AutomaticSaveStore* automatic_save = nullptr;
    // Take up the automatic save's game at its hub, after the opening
    // picture, instead of starting a new one.
    bool continue_game = false;
    // The face tells what went wrong with the automatic save in words of its
    // own (a page, in the page's language), so the end's note leaves it out.
    bool face_tells_automatic_save = false;
};

// The whole game on a device, from start-up until it ends: how it ended.
ProgramEnd play_game(Device& device, Files& files, const GameStart& start);
// The note of a program's end as the program tells it on standard error,
// "kalvenkuru: " before each line; empty when there is none.
std::string end_message(const ProgramEnd& end);

// Whether the automatic save holds a game that `continue_game` would take up;
// asking changes nothing.
bool holds_a_game_to_continue(AutomaticSaveStore& automatic_save);

inline ProgramEnd play_game(Device& device, Files& files, std::function<double()> random = {}) {
    return play_game(device, files, GameStart{std::move(random)});
}

}  // namespace kalvenkuru
