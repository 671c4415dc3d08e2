// The stop signals (Ctrl-C, SIGTERM, a hang-up, SIGQUIT) close the window as
// the desktop would: a thread waits on the signal pipe and posts SDL_QUIT,
// which wakes the event loop wherever it waits, without any polling.
#pragma once

#include <thread>

#include "platform/posix/signal_pipe.hpp"

namespace kalvenkuru {

class StopSignals {
public:
    // Takes the signals. Made before SDL starts its events, so that SDL
    // leaves them to us; a signal ignored from the start stays ignored.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Starts posting, once SDL's events run.
    void watch();
    // Stops posting before SDL's events end; the signals stay taken.
    void stop_watching();

    // The stop signal that came, or 0.
    int stop_signal() const { return signals_.stop_signal(); }

private:
    SignalPipe signals_;
    int wake_[2] = {-1, -1};  // closed to end the thread
    std::thread thread_;
};

}  // namespace kalvenkuru
