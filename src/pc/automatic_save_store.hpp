// The one game the program keeps by itself, so that a game stopped from
// outside (a closed window, Ctrl-C, a hang-up) can be taken up again with
// --continue. It is kept apart from the saves the player names, in the same
// bytes as a save file.
#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "pc/files.hpp"

namespace kalvenkuru {

// Where the automatic save is kept: a file on disk, a browser's storage.
class AutomaticSaveStore {
public:
    virtual ~AutomaticSaveStore() = default;

    // The whole save as last written; FileError::NotFound when there is none.
    virtual std::optional<FileError> read(std::vector<std::uint8_t>& bytes) = 0;

    // Replaces the save with a file `length` bytes long holding the writes
    // and zeros elsewhere. All or nothing: after a failure, or a crash, the
    // save is as it was before.
    virtual std::optional<FileError> write(std::size_t length, std::span<const BytesAt> writes) = 0;

    // Removes the save; none being there is not a failure.
    virtual std::optional<FileError> remove() = 0;

    // Moves a save that cannot be used out of the way, beside it as the one
    // kept for a look (replacing an older such one), so that it is neither
    // taken up nor silently overwritten. Where that means nothing, nothing.
    virtual std::optional<FileError> set_aside() { return std::nullopt; }
    // Where set_aside put it, in words.
    virtual std::string set_aside_place() const { return place(); }

    // Another game running now keeps its automatic save here: this one must
    // neither take it up nor write over it.
    virtual bool held_by_another_game() const { return false; }

    // Where the save is kept, in words for a message after the game.
    virtual std::string place() const = 0;

    // A store whose face can close without the game hearing of it (a browser
    // tab) writes the game as it last stood when it closes. Such a store is
    // handed the game just before each wait while there is a game to come
    // back to, and no writes once there is none; the others need not be.
    virtual bool writes_on_close() const { return false; }
    virtual void hold_for_close(std::size_t /*length*/, std::span<const BytesAt> /*writes*/) {}
};

}  // namespace kalvenkuru
