// The end of a game a stop signal ended: once the signal pipe has taken the
// signal and the game has ended, the process dies of that same signal, as a
// shell must see it, and Ctrl-\ leaves no core file. Each case runs in a child
// that may dump core, in a folder of its own (the current one).
#include "services/posix/signal_pipe.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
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
    int told[2];
    ASSERT_EQ(::pipe(told), 0);
    const pid_t child = ::fork();
    if (child == 0) {
        ::close(told[0]);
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
        // The game would now be kept and the terminal given back.
        [[maybe_unused]] auto written = ::write(told[1], &caught, sizeof caught);
        exit_status_or_stop(caught, 0);
        ::_exit(4);
    }
    ::close(told[1]);
    int noted = 0;
    const ssize_t got = ::read(told[0], &noted, sizeof noted);
    ::close(told[0]);
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    EXPECT_EQ(got, static_cast<ssize_t>(sizeof noted)) << "the signal killed the game before it could be kept";
    EXPECT_EQ(noted, number);
    ASSERT_TRUE(WIFSIGNALED(status)) << "exit status " << WEXITSTATUS(status);
    EXPECT_EQ(WTERMSIG(status), number);
    EXPECT_FALSE(WCOREDUMP(status));
    EXPECT_TRUE(std::filesystem::is_empty(dir.path()));
}

// The signals whose default is to end the program: each ends the game as a
// stop does, its game kept and the terminal given back first.
const StopCase STOPS[] = {{"CtrlC", SIGINT},        {"Term", SIGTERM},       {"HangUp", SIGHUP},
                          {"Quit", SIGQUIT},        {"BrokenPipe", SIGPIPE}, {"Alarm", SIGALRM},
                          {"UserSignal1", SIGUSR1}, {"UserSignal2", SIGUSR2}};

INSTANTIATE_TEST_SUITE_P(Signals, ExitAfterStop, ::testing::ValuesIn(STOPS),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(ExitAfterStop, WithoutAStopTheGameGivesTheStatus) {
    EXPECT_EQ(exit_status_or_stop(0, 0), 0);
    EXPECT_EQ(exit_status_or_stop(0, 70), 70);
}

}  // namespace
}  // namespace kalvenkuru::testing

namespace kalvenkuru::testing {
namespace {

// A file grown past the size limit (ulimit -f) is a write that fails, as on a
// full disk, not the game's death; the limit's signal is the program's own
// again afterwards.
TEST(FileSizeLimit, FailsTheWriteInsteadOfEndingTheGame) {
    TempDir dir;
    const pid_t child = ::fork();
    if (child == 0) {
        rlimit limit{100, 100};
        setrlimit(RLIMIT_FSIZE, &limit);
        const std::string name = (dir.path() / "save").string();
        int failure = 0;
        {
            SignalPipe signals;
            const int fd = ::open(name.c_str(), O_WRONLY | O_CREAT, 0600);
            const std::string bytes(4100, 'x');
            if (::write(fd, bytes.data(), bytes.size()) != 100) ::_exit(3);
            if (::write(fd, bytes.data(), bytes.size()) >= 0) ::_exit(4);
            failure = errno;
            ::close(fd);
        }
        struct sigaction after {};
        sigaction(SIGXFSZ, nullptr, &after);
        ::_exit(failure == EFBIG && after.sa_handler == SIG_DFL ? 0 : 5);
    }
    int status = 0;
    ASSERT_EQ(::waitpid(child, &status, 0), child);
    ASSERT_FALSE(WIFSIGNALED(status)) << "ended by signal " << WTERMSIG(status);
    EXPECT_EQ(WEXITSTATUS(status), 0);
}

}  // namespace
}  // namespace kalvenkuru::testing
