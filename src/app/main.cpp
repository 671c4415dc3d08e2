// Kalvenkuru: escape from the hospital, floor by floor.
#include <unistd.h>

#include <cstdio>

#include "faces/terminal/terminal_face.hpp"

int main() {
    using namespace kalvenkuru;
    if (!::isatty(STDIN_FILENO) || !::isatty(STDOUT_FILENO)) {
        std::fputs("kalvenkuru: the game needs a terminal on its standard input and output\n", stderr);
        return 2;
    }
    FaceOptions options;
    options.install_folder = KALVENKURU_DATA_DIR;
    return run_terminal_face(options);
}
