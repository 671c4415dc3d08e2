// What the game does with its automatic save: it writes it each time a
// hub is drawn and once more, from the game in memory, when the game is
// stopped from outside; it removes it when the game is won; and it reads it
// back for a continued game. None of this ever shows on the game's screen or
// stops the game: what went wrong is told after the game.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "game/state/game_state.hpp"
#include "pc/automatic_save_store.hpp"

namespace kalvenkuru {

class AutomaticSaveKeeper {
public:
    // No store: nothing is kept.
    explicit AutomaticSaveKeeper(AutomaticSaveStore* store = nullptr) : store_(store) {}

    // A hub has drawn itself, with its floor in `floor`.
    void at_hub(const GameState& state);
    // The game was stopped from outside (a signal, a hang-up, a closed
    // window, the end of input). A game that has not yet reached a hub
    // has nothing to come back to, and a won game is over: neither is kept.
    void stopped(const GameState& state);
    // The game is about to wait; a store that cannot hear its face close
    // keeps what it is told here.
    void before_wait(const GameState& state);
    // The game is won: the save goes, and nothing more is kept.
    void won();

    // The kept game's slots over `state` when there is a game to take up at
    // a hub; nothing when there is none or it cannot be read.
    // An unusable one is set aside.
    std::optional<GameState> kept_game(const GameState& state);
    // Whether kept_game would take up a game, asked without changing anything.
    bool holds_a_game_to_continue() const;

    // What went wrong, for after the game; empty when all went well.
    std::string note() const;
    bool writes_on_close() const { return store_ != nullptr && store_->writes_on_close(); }

private:
    void keep(const GameState& state, bool even_if_unchanged);
    void set_aside_unusable();
    std::string failure(const char* what, FileError error) const;

    AutomaticSaveStore* store_;
    bool game_over_ = false;
    // What the store holds now, as far as this game knows, so that a hub
    // drawn again with nothing changed writes nothing (each write is flushed
    // to the disk, which on a slow one a player would feel).
    std::optional<std::vector<BytesAt>> written_;
    bool told_a_game_ = false;
    std::string keep_failure_;
    std::string read_failure_;
};

}  // namespace kalvenkuru
