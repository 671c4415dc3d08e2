/*
 * Chooses the first location of a game after showing the opening picture. A new game goes on
 * through story and help, while a continued one takes its state from the automatic save and falls
 * back to a new game.
 */
#include "game/play/start.hpp"

#include "game/engine/save_load.hpp"
#include "game/engine/screens.hpp"
#include "game/pictures/picture.hpp"
#include "game/play/random.hpp"

namespace kalvenkuru {
namespace {

void open_with_picture(Game& game) {
    game.console.clear_screen();
    // A generator given by the caller is kept. Seeding comes before the picture, so the wait there
    // does not affect it.
    if (!game.random_fraction) game.random_fraction = clock_seeded_random(game.console.clock());
    show_picture(game.console, game.files, "vansu");
}

Location begin_new_game(Game& game, std::string_view notice = {}) {
    show_story(game, notice);
    show_help(game);
    return Location::FifthFloorHub;
}

}  // namespace

Location start_up(Game& game) {
    open_with_picture(game);
    return begin_new_game(game);
}

Location continue_game(Game& game) {
    open_with_picture(game);
    if (const std::optional<GameState> kept = game.automatic_save.kept_game(game.state)) {
        game.state = *kept;
        // The result is dereferenced unchecked, so the kept state's floor must name a hub.
        return *resume_at_floor(game);
    }
    return begin_new_game(game, "Jatkettavaa peliä ei ole tallessa, joten alkaa uusi peli.");
}

}  // namespace kalvenkuru
