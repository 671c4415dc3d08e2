// Files of the source tree that tests read: the pictures the game ships with
// and the walkthrough. The tree's folder is compiled into source_files.cpp
// alone, so that every other test file compiles the same in any checkout and
// a compiler cache shares its object between checkouts and builds.
#pragma once

#include <string>
#include <string_view>

#include "support/memory_files.hpp"

namespace kalvenkuru::testing {

// The path of a file given relative to the top of the source tree.
std::string source_file(std::string_view relative);

// The pictures the game ships with, copied where the game looks for them.
void copy_shipped_pictures(MemoryFiles& files);

}  // namespace kalvenkuru::testing
