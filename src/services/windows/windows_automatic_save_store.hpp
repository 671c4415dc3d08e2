// The automatic save on disk: the file automatic-save in the game's local
// application-data folder, %LOCALAPPDATA%\kalvenkuru\, made when it is first
// written. Never one of the player's own saves.
#pragma once

#include <string>

#include "pc/automatic_save_store.hpp"

namespace kalvenkuru {

class WindowsAutomaticSaveStore : public AutomaticSaveStore {
public:
    // `folder` empty: there is nowhere to keep it, and every write fails.
    explicit WindowsAutomaticSaveStore(std::string folder);

    std::optional<FileError> read(std::vector<std::uint8_t>& bytes) override;
    std::optional<FileError> write(std::size_t length, std::span<const BytesAt> writes) override;
    std::optional<FileError> remove() override;
    std::string place() const override;

private:
    std::string folder_;
};

}  // namespace kalvenkuru
