#include "faces/window/stop_signals.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>

namespace kalvenkuru {

StopSignals::StopSignals() {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(wake_, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for the signal watcher");
}

StopSignals::~StopSignals() {
    stop_watching();
    close(wake_[0]);
}

void StopSignals::watch() {
    if (thread_.joinable()) return;
    thread_ = std::thread([this] {
        for (;;) {
            std::array<pollfd, 2> fds{{{signals_.fd(), POLLIN, 0}, {wake_[0], POLLIN, 0}}};
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            if (fds[1].revents != 0) return;
            signals_.drain();
            if (signals_.stop_signal() != 0) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                return;  // the game is ending: once is enough
            }
        }
    });
}

void StopSignals::stop_watching() {
    if (wake_[1] >= 0) {
        close(wake_[1]);
        wake_[1] = -1;
    }
    if (thread_.joinable()) thread_.join();
}

}  // namespace kalvenkuru
