// Saving into a file as a careful editor does. An ordinary file is replaced
// at once by a complete new copy (an unnamed temporary file, given a name only
// when whole), keeping its length, its unused bytes (holes stay holes, and
// memory stays small however large the file) and its permissions and owner.
// Where a new copy would change what the name is (the file has other names,
// its folder cannot take a new file, or its owner or group could not be
// kept), the new values are prepared first and written into the file in one
// write and a flush. A symbolic link is followed to its target, which is
// created if missing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pc/files.hpp"

namespace kalvenkuru {

std::optional<FileError> update_file(const std::string& name, std::size_t minimum_length,
                                     std::span<const BytesAt> writes);

// A file of the game's own, always a new one: exactly `length` bytes with the
// writes and zeros elsewhere, made whole beside the name, flushed, and renamed
// over it. Whatever had the name before (a file with other names, a symbolic
// link) is left as it was; only the name now means the new file.
std::optional<FileError> replace_file(const std::string& name, std::size_t length, std::span<const BytesAt> writes);

// The folder part of a path: "." for a bare name.
std::string directory_of(const std::string& path);

// The start of the names of the game's own temporary files, followed by the
// process number of the game that made it.
inline constexpr std::string_view TEMPORARY_PREFIX = ".kalvenkuru-save-";

}  // namespace kalvenkuru
