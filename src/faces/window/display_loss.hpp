// The display going away under the window (the X server crashed or was
// ended, a remote session was lost) is a hang-up, not a crash: Xlib would
// print a line of its own and end the program at once, losing the game since
// its last hub. Instead the window's events end, as when the desktop
// closes the window, so that the game is kept, and the face then ends as a
// hang-up ends it.
#pragma once

#include <SDL.h>

namespace kalvenkuru {

class DisplayLoss {
public:
    // Watches the display of `window`, where it is an X display; one
    // watcher at a time. While it lives SIGPIPE is ignored: a connection to
    // an X display that breaks is told by Xlib.
    explicit DisplayLoss(SDL_Window* window);
    ~DisplayLoss();
    DisplayLoss(const DisplayLoss&) = delete;
    DisplayLoss& operator=(const DisplayLoss&) = delete;

    // SDL's next event: waited for up to `timeout_ms` (for ever when
    // negative, not at all when 0). False when none came, and from the
    // display's loss on, for good: a wait the loss met ends there.
    bool next_event(SDL_Event& event, int timeout_ms);

    // Whether the display has gone: nothing may be drawn or asked of it then.
    bool happened() const;
};

}  // namespace kalvenkuru
