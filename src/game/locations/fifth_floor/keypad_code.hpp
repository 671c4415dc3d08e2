#pragma once

#include <string_view>

namespace kalvenkuru {

// The elevator's code. The fifth text on the toilet wall is the riddle that
// gives it: one, three times one, its square, and the difference of the last two.
inline constexpr std::string_view keypad_code = "1396";

}  // namespace kalvenkuru
