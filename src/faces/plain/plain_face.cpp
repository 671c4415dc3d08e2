#include "faces/plain/plain_face.hpp"

#include <unistd.h>

#include <cstdio>
#include <functional>

#include "faces/plain/plain_device.hpp"
#include "game/game.hpp"
#include "platform/posix/posix_files.hpp"

namespace kalvenkuru {

int run_plain_face(const FaceOptions& options) {
    const PlainSettings settings{
        .interactive = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1,
        .bell = options.plain_bell,
    };
    PlainDevice device(STDIN_FILENO, STDOUT_FILENO, settings);
    PosixFiles files(options.install_folder);
    const ProgramEnd end =
        play_game(device, files, options.seed ? seeded_random(*options.seed) : std::function<double()>{});
    device.finish();
    if (!end.note.empty()) std::fprintf(stderr, "kalvenkuru: %s\n", end.note.c_str());
    return end.status;
}

}  // namespace kalvenkuru
