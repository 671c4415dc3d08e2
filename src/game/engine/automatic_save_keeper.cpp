#include "game/engine/automatic_save_keeper.hpp"

#include "game/engine/save_load.hpp"
#include "game/state/save_file.hpp"

namespace kalvenkuru {

namespace {

bool names_a_hub(float floor) { return hub_of_floor(floor).has_value(); }

// The kept game's slots over `state`, when the bytes hold a game the game
// wrote at a hub.
std::optional<GameState> game_at_hub(const std::vector<std::uint8_t>& bytes, const GameState& state) {
    GameState kept = state;
    load_values(bytes, kept);
    if (bytes.size() < static_cast<std::size_t>(SAVE_FILE_MINIMUM) || !names_a_hub(kept.floor)) return std::nullopt;
    return kept;
}

}  // namespace

std::string AutomaticSaveKeeper::failure(const char* what, FileError error) const {
    return std::string("the automatic save ") + what + " (" + store_->place() +
           "): " + std::string(file_error_words(error));
}

void AutomaticSaveKeeper::keep(const GameState& state, bool even_if_unchanged) {
    if (store_ == nullptr || game_over_) return;
    if (store_->held_by_another_game()) {
        keep_failure_ = "another game running at the same time keeps its automatic save in " + store_->place() +
                        ", so this game was not kept";
        return;
    }
    std::vector<BytesAt> values = save_values(state);
    // A store that follows every wait writes behind the game's back when its
    // face closes, so what it holds is not known: it is written every time.
    if (!even_if_unchanged && written_ == values && !store_->writes_on_close()) return;
    if (const auto error = store_->write(SAVE_FILE_MINIMUM, values)) {
        written_.reset();  // a half-known store is written again next time
        keep_failure_ = failure("could not be written, so --continue takes up an older game or none", *error);
        return;
    }
    written_ = std::move(values);
    keep_failure_.clear();
}

void AutomaticSaveKeeper::at_hub(const GameState& state) { keep(state, false); }

// The last write of a stopped game is never skipped: what this game wrote
// before is not necessarily what the store holds now.
void AutomaticSaveKeeper::stopped(const GameState& state) {
    if (names_a_hub(state.floor)) keep(state, true);
}

void AutomaticSaveKeeper::before_wait(const GameState& state) {
    if (store_ == nullptr) return;
    if (!game_over_ && names_a_hub(state.floor)) {
        store_->hold_for_close(SAVE_FILE_MINIMUM, save_values(state));
        told_a_game_ = true;
    } else if (told_a_game_) {
        store_->hold_for_close(0, {});
        told_a_game_ = false;
    }
}

void AutomaticSaveKeeper::won() {
    if (store_ == nullptr || game_over_) return;
    game_over_ = true;
    if (told_a_game_) store_->hold_for_close(0, {});
    told_a_game_ = false;
    written_.reset();
    if (const auto error = store_->remove())
        keep_failure_ = failure("of the won game could not be removed, so --continue takes it up again", *error);
    else
        keep_failure_.clear();
}

std::optional<GameState> AutomaticSaveKeeper::kept_game(const GameState& state) {
    if (store_ == nullptr || store_->held_by_another_game()) return std::nullopt;
    std::vector<std::uint8_t> bytes;
    if (const auto error = store_->read(bytes)) {
        if (*error != FileError::NotFound) read_failure_ = failure("could not be read, so a new game began", *error);
        return std::nullopt;
    }
    std::optional<GameState> kept = game_at_hub(bytes, state);
    if (!kept) set_aside_unusable();
    return kept;
}

bool AutomaticSaveKeeper::holds_a_game_to_continue() const {
    if (store_ == nullptr || store_->held_by_another_game()) return false;
    std::vector<std::uint8_t> bytes;
    return !store_->read(bytes) && game_at_hub(bytes, GameState{});
}

// A kept game that names no hub, or is too short to hold one, was not
// written by the game: it is moved aside for a look, not taken up and not
// silently replaced.
void AutomaticSaveKeeper::set_aside_unusable() {
    if (const auto error = store_->set_aside())
        read_failure_ = failure("could not be used, nor set aside, so a new game began", *error);
    else
        read_failure_ = "the automatic save (" + store_->place() +
                        ") could not be used, so a new game began; it was set aside as " + store_->set_aside_place();
}

std::string AutomaticSaveKeeper::note() const {
    if (read_failure_.empty() || keep_failure_.empty()) return read_failure_ + keep_failure_;
    return read_failure_ + "\n" + keep_failure_;
}

}  // namespace kalvenkuru
