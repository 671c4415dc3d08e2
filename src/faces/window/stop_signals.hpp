// The stop requests close the window as the desktop would. On POSIX these are
// the stop signals (Ctrl-C, SIGTERM, a hang-up, SIGQUIT): a thread waits on
// the signal pipe and posts SDL_QUIT, which wakes the event loop wherever it
// waits, without any polling. On Windows they are Ctrl+C, Ctrl+Break, a
// closed console and an ending session (windows/stop_signals.cpp).
#pragma once

#include <memory>

namespace kalvenkuru {

class StopSignals {
public:
    // Takes the requests. Made before SDL starts its events, so that SDL
    // leaves them to us; a signal ignored from the start stays ignored.
    StopSignals();
    ~StopSignals();
    StopSignals(const StopSignals&) = delete;
    StopSignals& operator=(const StopSignals&) = delete;

    // Starts posting, once SDL's events run.
    void watch();
    // Stops posting before SDL's events end; the requests stay taken.
    void stop_watching();

    // The stop request that came (on POSIX the signal's number), or 0.
    int stop_signal() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kalvenkuru
