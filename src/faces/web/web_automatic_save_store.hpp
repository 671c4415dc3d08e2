// The automatic save in the browser: kept by the page in the browser's own
// storage, apart from the saves the player names (which it never touches and
// which never list it). A tab can close without the game hearing of it, so
// the page is told the game as it stands at every wait and keeps that when
// the page goes.
#pragma once

#include "pc/automatic_save_store.hpp"

namespace kalvenkuru {

class WebAutomaticSaveStore : public AutomaticSaveStore {
public:
    std::optional<FileError> read(std::vector<std::uint8_t>& bytes) override;
    std::optional<FileError> write(std::size_t length, std::span<const BytesAt> writes) override;
    std::optional<FileError> remove() override;
    std::string place() const override;
    void hold_for_close(std::size_t length, std::span<const BytesAt> writes) override;
    bool writes_on_close() const override { return true; }
    // The game is open in another tab of the browser, which keeps it.
    bool held_by_another_game() const override;
};

}  // namespace kalvenkuru
