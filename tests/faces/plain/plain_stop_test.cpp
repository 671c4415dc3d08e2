// Stopping the plain face from outside: each stop signal ends the input at
// once, whether the game waits for a line or sleeps, and the device says which
// signal it was. The signals are sent to this very process.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <string>
#include <thread>

#include "faces/plain/plain_device.hpp"

namespace kalvenkuru::testing {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

// Standard input is a pipe that stays open and silent, as a player who has
// not answered yet; standard output is a file.
class SilentPlayer {
public:
    SilentPlayer() : output_(std::tmpfile()) {
        if (pipe(input_) != 0) throw std::runtime_error("no pipe");
    }
    ~SilentPlayer() {
        close(input_[0]);
        close(input_[1]);
        std::fclose(output_);
    }
    int input() const { return input_[0]; }
    int output() const { return fileno(output_); }

private:
    int input_[2];
    std::FILE* output_;
};

// Sends the signal to the process a moment from now, while the device waits.
std::thread signal_soon(int number) {
    return std::thread([number] {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        kill(getpid(), number);
    });
}

struct StopCase {
    const char* name;
    int signal;
    bool sleeping;  // in a pause of the game's own rather than at a prompt
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class PlainStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(PlainStop, EndsTheInputAtOnce) {
    const StopCase& c = GetParam();
    SilentPlayer player;
    PlainDevice device(player.input(), player.output(), {});
    EXPECT_EQ(device.stop_signal(), 0);
    std::thread sender = signal_soon(c.signal);
    const Clock::time_point start = Clock::now();
    if (c.sleeping) {
        device.sleep(60);
        EXPECT_LT(seconds_since(start), 5.0) << "the sleep went on after the stop";
        KeyEvent polled;
        ASSERT_TRUE(device.poll_event(polled));
        EXPECT_EQ(polled.kind, KeyEvent::Kind::InputEnded);
    } else {
        device.waiting(Wait::Line);
        EXPECT_EQ(device.next_event().kind, KeyEvent::Kind::InputEnded);
        EXPECT_LT(seconds_since(start), 5.0);
    }
    sender.join();
    EXPECT_EQ(device.stop_signal(), c.signal);
    EXPECT_EQ(device.next_event().kind, KeyEvent::Kind::InputEnded) << "the input ends for good";
}

const StopCase STOPS[] = {
    {"CtrlCAtAPrompt", SIGINT, false}, {"TermAtAPrompt", SIGTERM, false}, {"HangUpAtAPrompt", SIGHUP, false},
    {"QuitAtAPrompt", SIGQUIT, false}, {"CtrlCInASleep", SIGINT, true},   {"TermInASleep", SIGTERM, true},
    {"HangUpInASleep", SIGHUP, true},  {"QuitInASleep", SIGQUIT, true},
};

INSTANTIATE_TEST_SUITE_P(Signals, PlainStop, ::testing::ValuesIn(STOPS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(PlainStop, AnswersTypedAheadAreNotPlayedAfterAStop) {
    std::FILE* input = std::tmpfile();
    std::fputs("1\n2\n", input);
    std::rewind(input);
    SilentPlayer player;
    PlainDevice device(fileno(input), player.output(), {});
    device.waiting(Wait::Key);
    EXPECT_EQ(device.next_event().code, '1');
    raise(SIGTERM);
    EXPECT_EQ(device.next_event().kind, KeyEvent::Kind::InputEnded);
    std::fclose(input);
}

// As under nohup: a hang-up the game was started ignoring does not stop it.
TEST(PlainStop, AnIgnoredHangUpStaysIgnored) {
    struct sigaction ignore {
    }, before{};
    ignore.sa_handler = SIG_IGN;
    sigaction(SIGHUP, &ignore, &before);
    {
        SilentPlayer player;
        PlainDevice device(player.input(), player.output(), {});
        std::thread sender = signal_soon(SIGHUP);
        const Clock::time_point start = Clock::now();
        device.sleep(0.4);
        sender.join();
        EXPECT_GE(seconds_since(start), 0.4);
        EXPECT_EQ(device.stop_signal(), 0);
        KeyEvent polled;
        EXPECT_FALSE(device.poll_event(polled));
    }
    struct sigaction after {};
    sigaction(SIGHUP, &before, &after);
    EXPECT_EQ(after.sa_handler, SIG_IGN) << "the device did not put the hang-up's handling back";
}

// A reader that has gone away (a screen reader closed, a pager quit, `| head`)
// ends the input as its end does, with no error to tell: at once when a write
// finds it gone, and while the game waits silently for an answer too. SIGPIPE
// never kills the game.
struct GoneCase {
    const char* name;
    bool writing;  // the game writes after the reader has gone, or only waits
};

void PrintTo(const GoneCase& c, std::ostream* out) { *out << c.name; }

class ReaderGone : public ::testing::TestWithParam<GoneCase> {};

TEST_P(ReaderGone, EndsTheInputAsItsEndDoes) {
    int ends[2];
    ASSERT_EQ(pipe(ends), 0);
    SilentPlayer player;
    {
        PlainDevice device(player.input(), ends[1], {.bell = true});
        std::thread reader_goes;
        if (GetParam().writing) {
            close(ends[0]);
            device.tone(440, 2);  // rings the bell into the closed pipe
            KeyEvent polled;
            ASSERT_TRUE(device.poll_event(polled)) << "a busy game did not hear that the reader has gone";
            EXPECT_EQ(polled.kind, KeyEvent::Kind::InputEnded);
        } else {
            reader_goes = std::thread([&ends] {
                std::this_thread::sleep_for(std::chrono::milliseconds(150));
                close(ends[0]);
            });
        }
        const Clock::time_point start = Clock::now();
        device.waiting(Wait::Line);
        EXPECT_EQ(device.next_event().kind, KeyEvent::Kind::InputEnded);
        EXPECT_LT(seconds_since(start), 5.0);
        if (reader_goes.joinable()) reader_goes.join();
        EXPECT_EQ(device.write_error(), 0);
        EXPECT_EQ(device.stop_signal(), 0);
    }
    struct sigaction after {};
    sigaction(SIGPIPE, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL) << "SIGPIPE's handling was not put back";
    close(ends[1]);
}

const GoneCase GONE[] = {{"FoundByAWrite", true}, {"WhileWaitingForAnAnswer", false}};

INSTANTIATE_TEST_SUITE_P(Output, ReaderGone, ::testing::ValuesIn(GONE),
                         [](const auto& info) { return std::string(info.param.name); });

// Text that cannot be written (a full disk) ends the game at its next wait,
// with the answers still unread, and the device says why.
TEST(PlainStop, AFailedWriteEndsTheGame) {
    std::FILE* input = std::tmpfile();
    std::fputs("1\n", input);
    std::rewind(input);
    std::FILE* full = std::fopen("/dev/full", "w");
    ASSERT_NE(full, nullptr);
    PlainDevice device(fileno(input), fileno(full), {.bell = true});
    device.tone(440, 2);
    EXPECT_EQ(device.write_error(), ENOSPC);
    KeyEvent polled;
    ASSERT_TRUE(device.poll_event(polled)) << "a busy game did not hear of the failure";
    EXPECT_EQ(polled.kind, KeyEvent::Kind::InputEnded);
    device.waiting(Wait::Key);
    EXPECT_EQ(device.next_event().kind, KeyEvent::Kind::InputEnded);
    std::fclose(full);
    std::fclose(input);
}

}  // namespace
}  // namespace kalvenkuru::testing
