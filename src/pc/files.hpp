// The files the game reads and writes, behind one narrow interface: the
// game's own code never opens a file itself, so it runs the same on a disk,
// in a browser's storage or in memory for tests.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace kalvenkuru {

// What can go wrong with a file, in the terms the game tells the player.
enum class FileError {
    NotFound,      // the folder is there, the file is not
    PathNotFound,  // the folder is not there
    BadName,       // a name no file can have
    AccessDenied,  // there, but not to be read or written (also: not a regular file)
    DiskFull,
    DeviceError,  // anything else
};

// Four bytes to put at a byte offset.
struct BytesAt {
    std::size_t offset = 0;
    std::array<std::uint8_t, 4> bytes{};
    friend bool operator==(const BytesAt&, const BytesAt&) = default;
};

class Files {
public:
    virtual ~Files() = default;

    // Reads the file from its start, at most `limit` bytes (fewer when it is
    // shorter). Only a regular file is read, and opening it never blocks.
    virtual std::optional<FileError> read(const std::string& name, std::size_t limit,
                                          std::vector<std::uint8_t>& bytes) = 0;

    // Whether a regular file of this name is there.
    virtual bool is_file(const std::string& name) = 0;

    // Updates a file as if it had been opened for reading and writing without
    // truncating (created empty when missing), lengthened with zero bytes to
    // at least `minimum_length`, and written at each offset: the file's other
    // bytes, its length and its permissions stay as they were. All or nothing:
    // after a failure, or a crash, the file is as it was before.
    virtual std::optional<FileError> update(const std::string& name, std::size_t minimum_length,
                                            std::span<const BytesAt> writes) = 0;

    // The folders the game's picture files may lie in, in the order to try;
    // "" is the current folder.
    virtual std::vector<std::string> data_folders() = 0;
};

}  // namespace kalvenkuru
