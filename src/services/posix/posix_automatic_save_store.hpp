// The automatic save on disk: the file automatic-save in the user's state
// folder, $XDG_STATE_HOME/kalvenkuru/ (by default ~/.local/state/kalvenkuru/),
// whose missing folders are made when it is first needed. Never in the
// current folder, and never one of the player's own saves. The first game to
// start holds the folder (a lock the system lets go of when the process ends,
// however it ends); a second game at the same time keeps nothing there.
#pragma once

#include <string>

#include "pc/automatic_save_store.hpp"
#include "services/posix/file_descriptor.hpp"

namespace kalvenkuru {

class PosixAutomaticSaveStore : public AutomaticSaveStore {
public:
    // `folder` empty: there is nowhere to keep it, and every write fails.
    explicit PosixAutomaticSaveStore(std::string folder);

    std::optional<FileError> read(std::vector<std::uint8_t>& bytes) override;
    std::optional<FileError> write(std::size_t length, std::span<const BytesAt> writes) override;
    std::optional<FileError> remove() override;
    std::string place() const override;
    std::optional<FileError> set_aside() override;
    std::string set_aside_place() const override;
    bool held_by_another_game() const override { return held_elsewhere_; }

private:
    std::string folder_;
    FileDescriptor lock_;
    bool held_elsewhere_ = false;
};

// The game's state folder from the two variables (either may be null). Only
// an absolute path counts, as a relative one would put the save wherever the
// game happens to be started; empty when neither gives one.
std::string state_folder_from(const char* xdg_state_home, const char* home);
// The same from this process's environment, or its user's home folder.
std::string state_folder();

}  // namespace kalvenkuru
