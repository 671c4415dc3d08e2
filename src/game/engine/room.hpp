// The shape most locations share: clear the screen, heading, description,
// one prompt, act on a one-letter command, wait for a key, and again.
#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "game/engine/game.hpp"

namespace kalvenkuru {

using Action = std::function<Departure()>;

struct Command {
    std::string letter;
    Action action;
};

struct Room {
    // Underlined as far as its text goes.
    std::string title;
    int underline_colour = 1;
    // A description of one paragraph. A description that depends on the slots
    // or runs to more paragraphs is `describe` instead; a room that must end
    // its pass before the prompt (the guard at his post, a locked door)
    // returns from it where to go.
    std::string description{};
    std::function<Departure()> describe{};
    // An empty line after the description and another after the answer.
    bool empty_lines = true;
    std::string prompt;
    // The room's own letters. Help ("o"), the inventory ("i"), reading ("l")
    // and giving where nothing can be given ("a") are the pass's, unless the
    // room names the letter itself.
    std::vector<Command> commands;
};

// Repeats `pass` (after clearing the screen) with a key wait after each,
// until a pass hands control on. Hubs and rooms alike run on this loop.
Location run_passes(Game& game, const std::function<Departure()>& pass);

// One pass of a room: heading, description, prompt, the command.
Departure room_pass(Game& game, const Room& room);

// A room's passes until the player leaves it.
Location run_room(Game& game, const Room& room);

// "p" and the like.
Action go_to(Location location);

// "k": asks what to use and on what, runs combine_step, then the room's rules.
Action use_action(Game& game, std::string what_prompt, std::string on_prompt, std::function<Departure()> rules);

// An examine list: its heading (blue underline), the lines that are shown,
// and the answer to the prompt.
struct ExamineLine {
    std::string text;
    bool shown = true;
};
std::string examine_list(Game& game, std::string_view heading, const std::vector<ExamineLine>& lines,
                         std::string_view prompt, bool add_question_mark = false);

}  // namespace kalvenkuru
