/*
 * Runs one game from start-up to its end and turns the outcome into a note for the user. The
 * console and game state live on this call's stack; a ProgramEnd thrown anywhere in play is caught
 * here, and the automatic save's note is added last.
 */
#include "game/play/play.hpp"

#include <utility>

#include "game/engine/game.hpp"
#include "game/play/location_table.hpp"
#include "game/play/start.hpp"

namespace kalvenkuru {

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
    Game game{console, files, {}, start.random, find_location, AutomaticSaveKeeper(start.automatic_save)};
    // The listener refers to the local game, so it must not be called after this function returns.
    if (game.automatic_save.writes_on_close())
        console.set_wait_listener([&game] { game.automatic_save.before_wait(game.state); });
    ProgramEnd end;
    try {
        // The opening screens run inside the try as well, so a stop during them is also caught.
        run_game(game, start.continue_game ? continue_game(game) : start_up(game));
    } catch (ProgramEnd& stop) {
        if (stop.stopped) game.automatic_save.stopped(game.state);
        end = std::move(stop);
    }
    if (!start.face_tells_automatic_save) add_note(end, game.automatic_save.note());
    return end;
}

bool holds_a_game_to_continue(AutomaticSaveStore& automatic_save) {
    return AutomaticSaveKeeper(&automatic_save).holds_a_game_to_continue();
}

std::string end_message(const ProgramEnd& end) {
    std::string message;
    std::size_t from = 0;
    // "a\nb" gives two prefixed lines; a final line break adds no empty one.
    while (from < end.note.size()) {
        std::size_t to = end.note.find('\n', from);
        if (to == std::string::npos) to = end.note.size();
        message += "kalvenkuru: " + end.note.substr(from, to - from) + "\n";
        from = to + 1;
    }
    return message;
}

}  // namespace kalvenkuru
