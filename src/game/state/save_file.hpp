// The save file: 33 records of 128 bytes, each beginning with one slot's value
// as a little-endian IEEE single. Nothing else of a record is written or read.
#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/state/game_state.hpp"
#include "pc/files.hpp"

namespace kalvenkuru {

inline constexpr int SAVE_RECORD_LENGTH = 128;
// A save makes a file at least this long: 32 whole records and one value.
inline constexpr int SAVE_FILE_MINIMUM = (SLOT_COUNT - 1) * SAVE_RECORD_LENGTH + 4;

// The format itself, over bytes: the 33 values and where they go.
std::vector<BytesAt> save_values(const GameState& state);
// Reads the 33 values from the start of a file; bytes past the end of a short
// file read as zeros.
void load_values(std::span<const std::uint8_t> bytes, GameState& state);

// The console's words for a file error: "File not found", "Path not found",
// "Bad file name", "Path/File access error", "Disk full", "Device I/O error".
std::string_view file_error_words(FileError error);

// Each returns nothing on success, or the failure in the console's words. A
// save keeps the file's length and its other bytes, as if written in place,
// and never leaves half a file; a load changes the state only when the file
// could be read.
std::optional<std::string> write_save_file(Files& files, const std::string& name, const GameState& state);
std::optional<std::string> read_save_file(Files& files, const std::string& name, GameState& state);

}  // namespace kalvenkuru
