// The screens every location can open: the game menu, the help page and the story.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

// Handles one answer and returns to the hub that opened it, unless save, load
// or quit send the game elsewhere.
Departure GameMenu(Game& game);
void show_help(Game& game);
// A notice, when there is one, stands on the screen's last line.
void show_story(Game& game, std::string_view notice = {});

}  // namespace kalvenkuru
