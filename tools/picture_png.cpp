// Converts between PNG and the game's picture files.
//
//   picture_png to-png BASE FILE.png [ZOOM]   BASE.pal and BASE.kuv as an indexed
//                                             PNG, each pixel ZOOM times as big
//   picture_png from-png FILE.png BASE   a PNG as BASE.pal and BASE.kuv
//
// An indexed 320 x 200 PNG keeps its colour numbers; any other PNG is scaled
// to 320 x 200 and reduced to 256 colours (add --dither to spread the error).
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <string>
#include <string_view>

#include "picture_tools.hpp"

namespace {

int usage() {
    std::fputs(
        "usage: picture_png to-png BASE FILE.png [ZOOM]\n"
        "       picture_png from-png [--dither] FILE.png BASE\n",
        stderr);
    return 2;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kalvenkuru::tools;
    if (argc < 4) return usage();
    const std::string_view command = argv[1];
    try {
        if (command == "to-png" && (argc == 4 || argc == 5)) {
            const int zoom = argc == 5 ? std::atoi(argv[4]) : 1;
            if (zoom < 1 || zoom > 8) return usage();
            write_png(argv[3], read_picture(argv[2]), zoom);
            return 0;
        }
        if (command == "from-png") {
            const bool dither = std::string_view(argv[2]) == "--dither";
            if (argc != (dither ? 5 : 4)) return usage();
            write_picture(argv[dither ? 4 : 3], read_png_picture(argv[dither ? 3 : 2], dither));
            return 0;
        }
    } catch (const std::exception& error) {
        std::fprintf(stderr, "picture_png: %s\n", error.what());
        return 1;
    }
    return usage();
}
