// Writes the manual page from the same text as --help, at build time.
#include <cstdio>

#include "app/help.hpp"

int main(int argc, char** argv) {
    if (argc != 2) {
        std::fputs("usage: kalvenkuru_manual_page OUTPUT\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    const std::string page = kalvenkuru::manual_page(KALVENKURU_DATA_DIR, KALVENKURU_VERSION);
    const bool written = std::fputs(page.c_str(), out) >= 0;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
