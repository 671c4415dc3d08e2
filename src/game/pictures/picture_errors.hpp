// The runtime's words for what can go wrong with a picture file, as the error
// stop shows them.
#pragma once

#include <string_view>

namespace kalvenkuru {

inline constexpr std::string_view FILE_NOT_FOUND = "File not found";
inline constexpr std::string_view FILE_ACCESS_ERROR = "Path/File access error";
inline constexpr std::string_view INPUT_PAST_END = "Input past end of file";
inline constexpr std::string_view BAD_FILE_MODE = "Bad file mode";
// Text where a palette number belongs: the runtime's word for reading text
// into a numeric variable.
inline constexpr std::string_view TYPE_MISMATCH = "Type mismatch";

}  // namespace kalvenkuru
