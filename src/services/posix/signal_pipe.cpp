#include "services/posix/signal_pipe.hpp"

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <stdexcept>

namespace kalvenkuru {
namespace {

constexpr std::array<int, 10> SIGNALS = {SIGINT,  SIGTERM, SIGHUP,  SIGQUIT,  SIGPIPE,
                                         SIGALRM, SIGUSR1, SIGUSR2, SIGWINCH, SIGCONT};

bool is_stop(int number) { return number != SIGWINCH && number != SIGCONT; }

int pipe_fds[2] = {-1, -1};
volatile std::sig_atomic_t stop_signal_seen = 0;
std::array<struct sigaction, SIGNALS.size()> previous{};
std::array<bool, SIGNALS.size()> installed{};
struct sigaction size_limit_before {};

void on_signal(int number) {
    const int saved_errno = errno;
    if (is_stop(number) && stop_signal_seen == 0) stop_signal_seen = number;
    const unsigned char byte = static_cast<unsigned char>(number);
    // A full pipe already says that something came.
    [[maybe_unused]] auto written = write(pipe_fds[1], &byte, 1);
    errno = saved_errno;
}

}  // namespace

SignalPipe::SignalPipe() {
    if (pipe_fds[0] != -1) throw std::logic_error("the signals are already taken by another SignalPipe");
    if (pipe2(pipe_fds, O_NONBLOCK | O_CLOEXEC) != 0) {
        pipe_fds[0] = pipe_fds[1] = -1;
        throw std::runtime_error("cannot create a pipe for signals");
    }
    stop_signal_seen = 0;
    for (std::size_t i = 0; i < SIGNALS.size(); ++i) {
        struct sigaction action {};
        action.sa_handler = on_signal;
        sigemptyset(&action.sa_mask);
        action.sa_flags = SA_RESTART;
        sigaction(SIGNALS[i], nullptr, &previous[i]);
        installed[i] = !is_stop(SIGNALS[i]) || previous[i].sa_handler != SIG_IGN;
        if (installed[i]) sigaction(SIGNALS[i], &action, nullptr);
    }
    // A file grown past the size limit (ulimit -f) is then a write that
    // fails, told as a full disk, instead of the game's end.
    struct sigaction ignore {};
    ignore.sa_handler = SIG_IGN;
    sigemptyset(&ignore.sa_mask);
    sigaction(SIGXFSZ, &ignore, &size_limit_before);
}

SignalPipe::~SignalPipe() {
    for (std::size_t i = 0; i < SIGNALS.size(); ++i)
        if (installed[i]) sigaction(SIGNALS[i], &previous[i], nullptr);
    installed = {};
    sigaction(SIGXFSZ, &size_limit_before, nullptr);
    close(pipe_fds[0]);
    close(pipe_fds[1]);
    pipe_fds[0] = pipe_fds[1] = -1;
}

int SignalPipe::fd() const { return pipe_fds[0]; }

bool SignalPipe::drain() {
    bool redraw = false;
    std::array<unsigned char, 64> bytes;
    for (;;) {
        const ssize_t count = read(pipe_fds[0], bytes.data(), bytes.size());
        if (count <= 0) break;
        for (ssize_t i = 0; i < count; ++i)
            if (bytes[i] == SIGWINCH || bytes[i] == SIGCONT) redraw = true;
    }
    return redraw;
}

int SignalPipe::stop_signal() const { return stop_signal_seen; }

int exit_status_or_stop(int stop_signal, int status) {
    if (stop_signal == 0) return status;
    std::fflush(nullptr);
    if (stop_signal == SIGQUIT) {
        rlimit core{};
        if (getrlimit(RLIMIT_CORE, &core) == 0) {
            core.rlim_cur = 0;
            setrlimit(RLIMIT_CORE, &core);
        }
    }
    struct sigaction fallback {};
    fallback.sa_handler = SIG_DFL;
    sigemptyset(&fallback.sa_mask);
    sigaction(stop_signal, &fallback, nullptr);
    sigset_t only{};
    sigemptyset(&only);
    sigaddset(&only, stop_signal);
    pthread_sigmask(SIG_UNBLOCK, &only, nullptr);
    raise(stop_signal);
    return 128 + stop_signal;
}

}  // namespace kalvenkuru

// What the leak checker of a sanitizer build is not to report, for the whole
// process: every program with a face has this file. Both are the libraries'
// own, kept to the end and bounded:
//  - SDL's desktop drivers keep a buffer of the system's message bus;
//  - ncurses keeps its colour pairs in a search tree, and once pair 0 has been
//    given new colours (the terminal's ground) its delscreen can leave a node
//    or two of it behind, at most 48 bytes however often the ground moved.
#if defined(__SANITIZE_ADDRESS__)
#define KALVENKURU_LEAK_CHECKED
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define KALVENKURU_LEAK_CHECKED
#endif
#endif
#ifdef KALVENKURU_LEAK_CHECKED
extern "C" const char* __lsan_default_suppressions() { return "leak:libdbus-1.so\nleak:tsearch\n"; }
// Which of them came is not news either: it would land on the game's last screen.
extern "C" const char* __lsan_default_options() { return "print_suppressions=0"; }
#endif
