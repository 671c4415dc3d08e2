// The game's text is UTF-8; Windows names files, and writes to its console,
// in UTF-16.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace kalvenkuru {

// Nothing when the bytes are not UTF-8.
std::optional<std::wstring> wide_of(std::string_view utf8);
// Unpaired halves of a surrogate pair become U+FFFD.
std::string utf8_of(std::wstring_view wide);

}  // namespace kalvenkuru
