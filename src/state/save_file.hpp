// The save file: 33 records of 128 bytes, each beginning with one slot's value
// as a little-endian IEEE single. Nothing else of a record is written or read.
#pragma once

#include <optional>
#include <string>

#include "state/game_state.hpp"

namespace kalvenkuru {

inline constexpr int SAVE_RECORD_LENGTH = 128;
// A save makes a file at least this long: 32 whole records and one value.
inline constexpr int SAVE_FILE_MINIMUM = (SLOT_COUNT - 1) * SAVE_RECORD_LENGTH + 4;

// Each returns nothing on success, or the failure in the console's words
// ("File not found", "Path not found", "Bad file name", "Path/File access
// error", "Disk full", "Device I/O error").
//
// A save replaces the file in one step (a new copy renamed over the old one),
// so an interrupted save never leaves half a file; the file keeps its length,
// its other bytes and its permissions as if it had been written in place.
std::optional<std::string> write_save_file(const std::string& name, const GameState& state);
// A load changes the state only when the whole file could be read. Bytes past
// the end of a short file read as zeros.
std::optional<std::string> read_save_file(const std::string& name, GameState& state);

}  // namespace kalvenkuru
