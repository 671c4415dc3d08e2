#include "faces/terminal/terminal_face.hpp"

#include <cstdio>
#include <exception>
#include <functional>
#include <memory>

#include "faces/terminal/terminal_device.hpp"
#include "game/game.hpp"
#include "platform/posix/posix_files.hpp"

namespace kalvenkuru {

int run_terminal_face(const FaceOptions& options) {
    std::unique_ptr<TerminalDevice> device;
    try {
        device = std::make_unique<TerminalDevice>();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 2;
    }
    PosixFiles files(options.install_folder);
    const ProgramEnd end =
        play_game(*device, files, options.seed ? seeded_random(*options.seed) : std::function<double()>{});
    const int stop_signal = device->stop_signal();
    device.reset();  // gives the terminal back, with the last screen left readable
    if (!end.note.empty()) std::fprintf(stderr, "kalvenkuru: %s\n", end.note.c_str());
    return stop_signal != 0 ? 128 + stop_signal : end.status;
}

}  // namespace kalvenkuru
