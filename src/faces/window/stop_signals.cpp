/*
 * A thread sleeps in poll on two pipes, one for signals and one that wakes it to end. A stop
 * signal becomes a single SDL_QUIT in SDL's queue, after which the thread returns. The destructor
 * joins the thread before the pipes it reads are closed.
 */
#include "faces/window/stop_signals.hpp"

#include <SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <stdexcept>
#include <thread>

#include "services/posix/signal_pipe.hpp"

namespace kalvenkuru {

struct StopSignals::Impl {
    SignalPipe signals;
    int wake[2] = {-1, -1};  // closed to end the thread
    std::thread thread;
};

StopSignals::StopSignals() : impl_(std::make_unique<Impl>()) {
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    if (pipe2(impl_->wake, O_CLOEXEC) != 0) throw std::runtime_error("cannot create a pipe for the signal watcher");
}

StopSignals::~StopSignals() {
    stop_watching();
    close(impl_->wake[0]);
}

void StopSignals::watch() {
    Impl& d = *impl_;
    if (d.thread.joinable()) return;
    d.thread = std::thread([&d] {
        for (;;) {
            std::array<pollfd, 2> fds{{{d.signals.fd(), POLLIN, 0}, {d.wake[0], POLLIN, 0}}};
            if (::poll(fds.data(), fds.size(), -1) < 0) {
                if (errno == EINTR) continue;
                return;
            }
            // Closing the write end shows here as POLLHUP, which poll reports unasked. It is
            // looked at first, so nothing is posted once stopping has begun.
            if (fds[1].revents != 0) return;
            d.signals.drain();
            if (d.signals.stop_signal() != 0) {
                SDL_Event quit{};
                quit.type = SDL_QUIT;
                SDL_PushEvent(&quit);
                return;  // the game is ending: once is enough
            }
        }
    });
}

void StopSignals::stop_watching() {
    Impl& d = *impl_;
    // The -1 lets this run twice, as when the destructor follows an earlier call, without closing
    // a descriptor number since reused.
    if (d.wake[1] >= 0) {
        close(d.wake[1]);
        d.wake[1] = -1;
    }
    if (d.thread.joinable()) d.thread.join();
}

int StopSignals::stop_signal() const { return impl_->signals.stop_signal(); }

}  // namespace kalvenkuru
