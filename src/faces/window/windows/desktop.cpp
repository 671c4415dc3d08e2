#include "faces/window/desktop.hpp"

namespace kalvenkuru {

std::string no_desktop_reason() { return {}; }

bool is_desktop_driver(std::string_view driver) { return driver == "windows"; }

std::string_view desktop_names() { return "Windows"; }

}  // namespace kalvenkuru
