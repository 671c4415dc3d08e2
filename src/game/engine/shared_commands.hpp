// The commands that behave the same in every room.
#pragma once

#include "game/engine/game.hpp"

namespace kalvenkuru {

void list_inventory(Game& game);
// The listing's item lines alone, without its cleared screen and heading.
void print_carried_items(Game& game);
void give_prompt(Game& game);
void read_command(Game& game);
// Turns the tape and the fertilizer into the bomb; every use command runs it first.
void combine_step(Game& game);

}  // namespace kalvenkuru
