// The end of a game a stop signal ended: once the signal pipe has taken the
// signal and the game has ended, the process dies of that same signal, as a
// shell must see it, and Ctrl-\ leaves no core file. Each case runs in a child
// that may dump core, in a folder of its own (the current one).
#include "platform/posix/signal_pipe.hpp"

#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <ostream>
#include <string>

#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

struct StopCase {
    const char* name;
    int signal;
};

void PrintTo(const StopCase& c, std::ostream* out) { *out << c.name; }

class ExitAfterStop : public ::testing::TestWithParam<StopCase> {};

TEST_P(ExitAfterStop, DiesOfTheSignalItself) {
    const int number = GetParam().signal;
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit core{};
        getrlimit(RLIMIT_CORE, &core);
        core.rlim_cur = core.rlim_max;
        setrlimit(RLIMIT_CORE, &core);
        int caught = 0;
        {
            SignalPipe signals;
            ::raise(number);
            caught = signals.stop_signal();
        }
        if (caught != number) ::_exit(3);
        exit_status_or_stop(caught, 0);
        ::_exit(4);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), number);
    EXPECT_FALSE(WCOREDUMP(status));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

const StopCase STOPS[] = {{"CtrlC", SIGINT}, {"Term", SIGTERM}, {"HangUp", SIGHUP}, {"Quit", SIGQUIT}};

INSTANTIATE_TEST_SUITE_P(Signals, ExitAfterStop, ::testing::ValuesIn(STOPS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitAfterStop, WithoutAStopTheGameGivesTheStatus) {
    EXPECT_EQ(exit_status_or_stop(0, 0), 0);
    EXPECT_EQ(exit_status_or_stop(0, 70), 70);
}

}  // namespace
}  // namespace kalvenkuru::testing
