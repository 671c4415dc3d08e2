#include "faces/window/window_face.hpp"

#include <cstdio>
#include <functional>
#include <memory>

#include "faces/window/window_device.hpp"
#include "game/game.hpp"
#include "platform/posix/posix_files.hpp"

namespace kalvenkuru {

int run_window_face(const FaceOptions& options) {
    std::unique_ptr<WindowDevice> device;
    try {
        device = std::make_unique<WindowDevice>(options.square_pixels ? PixelShape::Square : PixelShape::Monitor);
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    PosixFiles files(options.install_folder);
    const ProgramEnd end =
        play_game(*device, files, options.seed ? seeded_random(*options.seed) : std::function<double()>{});
    device.reset();
    if (!end.note.empty()) std::fprintf(stderr, "kalvenkuru: %s\n", end.note.c_str());
    return end.status;
}

}  // namespace kalvenkuru
