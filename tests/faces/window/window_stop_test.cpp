// Stopping the window face from outside, on SDL's offscreen video driver:
// each stop signal ends the input as closing the window does, whether the game
// waits for a key with nothing on a timer (a picture) or sleeps. The signals
// are sent to this very process.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string>
#include <thread>

#include "faces/window/window_device.hpp"

namespace kalvenkuru::testing {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

std::thread signal_soon(int number) {
    return std::thread([number] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), number);
    });
}

struct StopCase {
    const char* name;
    int signal;
    bool sleeping;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class WindowStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(WindowStop, EndsTheInputLikeAClosedWindow) {
    const StopCase& c = GetParam();
    WindowDevice device(PixelShape::Square);
    device.set_graphics_mode();  // no cursor blinks: the wait has no timeout of its own
    EXPECT_EQ(device.stop_signal(), 0);
    std::thread sender = signal_soon(c.signal);
    const Clock::time_point start = Clock::now();
    if (c.sleeping) device.sleep(60);
    EXPECT_EQ(device.next_event(), KeyEvent::input_ended());
    EXPECT_LT(seconds_since(start), 5.0);
    sender.join();
    EXPECT_EQ(device.stop_signal(), c.signal);
    KeyEvent polled;
    EXPECT_TRUE(device.poll_event(polled));
    EXPECT_EQ(polled, KeyEvent::input_ended());
}

const StopCase STOPS[] = {
    {"CtrlCAtAKey", SIGINT, false},   {"TermAtAKey", SIGTERM, false},  {"HangUpAtAKey", SIGHUP, false},
    {"QuitAtAKey", SIGQUIT, false},   {"CtrlCInASleep", SIGINT, true}, {"TermInASleep", SIGTERM, true},
    {"HangUpInASleep", SIGHUP, true}, {"QuitInASleep", SIGQUIT, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, WindowStop, ::testing::ValuesIn(STOPS),
                         [](const auto& info) { return std::string(info.param.name); });

// As under nohup: a hang-up the game was started ignoring does not end it,
// and a window closed by the desktop is no stop signal.
TEST(WindowStop, AnIgnoredHangUpStaysIgnored) {
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &before);
    {
        WindowDevice device;
        std::thread sender = signal_soon(SIGHUP);
        const Clock::time_point start = Clock::now();
        device.sleep(0.5);
        sender.join();
        EXPECT_GT(seconds_since(start), 0.45) << "the sleep was cut short";  // on a millisecond clock
        KeyEvent polled;
        EXPECT_FALSE(device.poll_event(polled));
        SDL_Event quit{};
        quit.type = SDL_QUIT;
        SDL_PushEvent(&quit);
        EXPECT_EQ(device.next_event(), KeyEvent::input_ended());
        EXPECT_EQ(device.stop_signal(), 0);
    }
    struct sigaction after {};
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN);
}

}  // namespace
}  // namespace kalvenkuru::testing
