#include "support/source_files.hpp"

namespace kalvenkuru::testing {

std::string source_file(std::string_view relative) {
    return std::string(KALVENKURU_SOURCE_DIR "/") + std::string(relative);
}

void copy_shipped_pictures(MemoryFiles& files) {
    for (const char* name : {"vansu.pal", "vansu.kuv", "vansu2.pal", "vansu2.kuv"})
        files.copy_in(name, source_file(std::string("data/") + name));
}

}  // namespace kalvenkuru::testing
