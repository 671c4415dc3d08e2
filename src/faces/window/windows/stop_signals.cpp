// The window face's stop requests on Windows: each posts SDL_QUIT, as
// closing the window does.
#include "faces/window/stop_signals.hpp"

#include <SDL.h>

#include <atomic>

#include "services/windows/stop_requests.hpp"

namespace kalvenkuru {
namespace {

void post_quit() {
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
}

}  // namespace

struct StopSignals::Impl {
    std::atomic<bool> watching{false};
    StopRequests requests{[this] {
        if (watching) post_quit();
    }};
};

StopSignals::StopSignals() : impl_(std::make_unique<Impl>()) {}

StopSignals::~StopSignals() { stop_watching(); }

void StopSignals::watch() {
    impl_->watching = true;
    // One that came while SDL's events were not yet running.
    if (impl_->requests.stop_request() != 0) post_quit();
}

void StopSignals::stop_watching() { impl_->watching = false; }

int StopSignals::stop_signal() const { return impl_->requests.stop_request(); }

}  // namespace kalvenkuru
