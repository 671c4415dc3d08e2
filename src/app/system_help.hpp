// The help's sections that depend on the system the program runs on: the
// terminal face's keys (where there is one), where files go, the environment
// and the exit statuses. Each system gives its own (system_help.cpp,
// windows/system_help.cpp).
#pragma once

#include <string_view>
#include <vector>

#include "app/help.hpp"

namespace kalvenkuru {

void add_terminal_keys_help(std::vector<HelpSection>& sections);
void add_system_help(std::vector<HelpSection>& sections, std::string_view install_folder);

}  // namespace kalvenkuru
