/*
 * Drives locations as repeated passes over a cleared screen. A pass that returns a location ends
 * the loop, and one that returns nothing gets a key wait and runs again. Room data supplies the
 * text and the actions, and the actions work on the slots of the shared game state.
 */
#include "game/engine/room.hpp"

#include <utility>

#include "game/engine/screens.hpp"
#include "game/engine/shared_commands.hpp"

namespace kalvenkuru {
namespace {

// The letters every room answers alike, tried after the room's own.
constexpr std::pair<const char*, void (*)(Game&)> SHARED_COMMANDS[] = {
    {"o", show_help},
    {"i", list_inventory},
    {"l", read_command},
    {"a", give_prompt},
};

}  // namespace

Location run_passes(Game& game, const std::function<Departure()>& pass) {
    for (;;) {
        game.console.clear_screen();
        // Leaving skips the key wait, so text printed just before a departure is not held here.
        if (Departure next = pass()) return *next;
        game.console.wait_key();
    }
}

Departure room_pass(Game& game, const Room& room) {
    Console& console = game.console;
    console.print_heading(room.title, room.underline_colour);
    if (room.describe) {
        if (Departure next = room.describe()) return next;
    } else {
        console.print_line(room.description);
    }
    if (room.empty_lines) console.print_line();
    const std::string answer = console.ask(room.prompt);
    if (room.empty_lines) console.print_line();
    // The room's own letters come first and return at once, so a room that names "o" replaces the
    // shared help.
    for (const auto& command : room.commands) {
        if (answer == command.letter) return command.action();
    }
    for (const auto& [letter, step] : SHARED_COMMANDS) {
        if (answer == letter) {
            step(game);
            break;
        }
    }
    return std::nullopt;
}

Location run_room(Game& game, const Room& room) {
    return run_passes(game, [&] { return room_pass(game, room); });
}

Action go_to(Location location) {
    return [location]() -> Departure { return location; };
}

// The texts and rules are moved into the action, which can therefore outlive this call; the game
// is held by reference and must outlive the action.
Action use_action(Game& game, std::string what_prompt, std::string on_prompt, std::function<Departure()> rules) {
    return [&game, what_prompt = std::move(what_prompt), on_prompt = std::move(on_prompt),
            rules = std::move(rules)]() -> Departure {
        game.state.use_what = game.console.ask(what_prompt);
        game.state.use_on = game.console.ask(on_prompt);
        // Runs before the rules, so they already see has_bomb as 1 when this very use made the
        // bomb.
        combine_step(game);
        // Calling an empty std::function throws, so a use without rules simply stays in the room.
        return rules ? rules() : std::nullopt;
    };
}

std::string examine_list(Game& game, std::string_view heading, const std::vector<ExamineLine>& lines,
                         std::string_view prompt, bool add_question_mark) {
    Console& console = game.console;
    console.print_heading(heading, 1);
    for (const auto& line : lines) {
        if (line.shown) console.print_line(line.text);
    }
    return console.ask(prompt, add_question_mark);
}

}  // namespace kalvenkuru
