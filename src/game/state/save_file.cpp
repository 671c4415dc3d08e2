/*
 * Converts the game's slots to and from their bytes in a save file, and turns file errors into the
 * console's words. Saving gathers a list of small writes at fixed offsets and hands them over in
 * one update; loading reads the bytes first and decodes them only if that succeeded.
 */
#include "game/state/save_file.hpp"

#include <cstring>

namespace kalvenkuru {
namespace {

// Slots count from 1, so slot 1 is at byte 0 and slot 2 at byte 128.
std::size_t value_offset(int slot) { return static_cast<std::size_t>(slot - 1) * SAVE_RECORD_LENGTH; }

std::array<std::uint8_t, 4> bytes_of(float value) {
    std::uint32_t bits = 0;
    std::memcpy(&bits, &value, sizeof bits);
    // Shifting fixes the order as low byte first on any machine: 1.0 has the bits 0x3F800000 and
    // becomes 00 00 80 3F.
    return {static_cast<std::uint8_t>(bits), static_cast<std::uint8_t>(bits >> 8),
            static_cast<std::uint8_t>(bits >> 16), static_cast<std::uint8_t>(bits >> 24)};
}

float value_at(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t bits = 0;
    for (std::size_t i = 0; i < 4; ++i) {
        // Each byte is checked by itself, so a value cut off by the file's end keeps the bytes it
        // has and gets zeros for the rest.
        if (at + i < bytes.size()) bits |= std::uint32_t{bytes[at + i]} << (8 * i);
    }
    float value = 0;
    std::memcpy(&value, &bits, sizeof value);
    return value;
}

}  // namespace

std::vector<BytesAt> save_values(const GameState& state) {
    std::vector<BytesAt> writes;
    for (int slot = 1; slot <= SLOT_COUNT; ++slot)
        writes.push_back({value_offset(slot), bytes_of(state.*SLOTS[slot - 1])});
    return writes;
}

void load_values(std::span<const std::uint8_t> bytes, GameState& state) {
    for (int slot = 1; slot <= SLOT_COUNT; ++slot) state.*SLOTS[slot - 1] = value_at(bytes, value_offset(slot));
}

std::string_view file_error_words(FileError error) {
    switch (error) {
        case FileError::NotFound:
            return "File not found";
        case FileError::PathNotFound:
            return "Path not found";
        case FileError::BadName:
            return "Bad file name";
        case FileError::AccessDenied:
            return "Path/File access error";
        case FileError::DiskFull:
            return "Disk full";
        case FileError::DeviceError:
            break;
    }
    // Reached for DeviceError, and for any value the switch does not list.
    return "Device I/O error";
}

std::optional<std::string> write_save_file(Files& files, const std::string& name, const GameState& state) {
    const std::vector<BytesAt> writes = save_values(state);
    if (auto error = files.update(name, SAVE_FILE_MINIMUM, writes)) return std::string(file_error_words(*error));
    return std::nullopt;
}

std::optional<std::string> read_save_file(Files& files, const std::string& name, GameState& state) {
    std::vector<std::uint8_t> bytes;
    if (auto error = files.read(name, SAVE_FILE_MINIMUM, bytes)) return std::string(file_error_words(*error));
    // All 33 slots are overwritten, so this must come after the error return to keep the old state
    // on failure.
    load_values(bytes, state);
    return std::nullopt;
}

}  // namespace kalvenkuru
