#include "faces/window/display_loss.hpp"

#include <SDL_syswm.h>

#include <atomic>
#include <csetjmp>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(KALVENKURU_X11)
#include <X11/Xlib.h>
#include <signal.h>
#define KALVENKURU_WATCH_X11
#endif

namespace kalvenkuru {
namespace {

// Xlib's handlers are the process's, called in whichever thread met the loss.
std::atomic<bool> display_lost{false};
// Where a wait for SDL's events goes on when Xlib meets the loss inside it.
thread_local std::jmp_buf* wait_in_progress = nullptr;

#ifdef KALVENKURU_WATCH_X11
// SIGPIPE's handling before the watcher.
struct sigaction pipe_before {};

// Xlib's own way out of a display it has lost: its handler does not return.
// Inside a wait for events the wait ends there (only SDL's and Xlib's frames
// lie between, nothing of the game's); elsewhere, as in drawing, Xlib goes on
// to the display's exit handler, which for the window's display returns, and
// the next wait for events sees the loss.
int on_lost(Display*) {
    display_lost = true;
    if (wait_in_progress != nullptr) std::longjmp(*wait_in_progress, 1);
    return 0;
}

// In place of Xlib's exit: Xlib's later calls on the display then return at
// once with nothing.
void go_on_without_display(Display*, void*) {}
#endif

}  // namespace

DisplayLoss::DisplayLoss(SDL_Window* window) {
    display_lost = false;
#ifdef KALVENKURU_WATCH_X11
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGPIPE, &ignore, &pipe_before);
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XSetIOErrorHandler(on_lost);
        XSetIOErrorExitHandler(info.info.x11.display, go_on_without_display, nullptr);
    }
#else
    (void)window;
#endif
}

DisplayLoss::~DisplayLoss() {
#ifdef KALVENKURU_WATCH_X11
    sigaction(SIGPIPE, &pipe_before, nullptr);
#endif
}

bool DisplayLoss::next_event(SDL_Event& event, int timeout_ms) {
    if (display_lost) return false;
    std::jmp_buf wait;
    if (setjmp(wait) != 0) {
        wait_in_progress = nullptr;
        return false;
    }
    wait_in_progress = &wait;
    const int got = timeout_ms < 0    ? SDL_WaitEvent(&event)
                    : timeout_ms == 0 ? SDL_PollEvent(&event)
                                      : SDL_WaitEventTimeout(&event, timeout_ms);
    wait_in_progress = nullptr;
    return got != 0;
}

bool DisplayLoss::happened() const { return display_lost; }

}  // namespace kalvenkuru
