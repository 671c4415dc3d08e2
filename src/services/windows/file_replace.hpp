// Saving into a file as a careful editor does, on Windows: all or nothing.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "pc/files.hpp"

namespace kalvenkuru {

std::optional<FileError> replace_file(const std::wstring& name, std::size_t minimum_length,
                                      std::span<const BytesAt> writes);

// The folder part of a path ("." for a bare name), and whether it is a folder.
std::wstring folder_of(const std::wstring& path);
bool is_folder(const std::wstring& path);

// The start of the names of the game's own temporary files, followed by the
// process number of the game that made it.
inline constexpr std::wstring_view TEMPORARY_PREFIX = L".kalvenkuru-save-";

}  // namespace kalvenkuru
