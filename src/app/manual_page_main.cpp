// Writes the manual page from the same text as --help, at build time. The
// install folder and the version are given on its command line, so that in a
// cross build a generator built for the build machine writes the page of the
// game built for another.
#include <cstdio>

#include "app/help.hpp"

int main(int argc, char** argv) {
    if (argc != 4) {
        std::fputs("usage: kalvenkuru_manual_page OUTPUT INSTALL_FOLDER VERSION\n", stderr);
        return 2;
    }
    std::FILE* out = std::fopen(argv[1], "w");
    if (!out) return 1;
    const std::string page = kalvenkuru::manual_page(argv[2], argv[3]);
    const bool written = std::fputs(page.c_str(), out) >= 0;
    return std::fclose(out) == 0 && written ? 0 : 1;
}
