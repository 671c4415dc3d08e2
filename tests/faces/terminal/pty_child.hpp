// A terminal device on a real pseudo-terminal: a child process owns the
// device and runs a body on it, this process plays the terminal (it types
// bytes and reads what is drawn) and reads what the body reports, a line at a
// time, from a pipe.
#pragma once

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <string>
#include <string_view>

#include "faces/terminal/terminal_device.hpp"

namespace kalvenkuru::testing {

using Clock = std::chrono::steady_clock;

inline Clock::time_point after_seconds(double seconds) {
    return Clock::now() + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
}

// What the child writes back, one line per report.
class Reporter {
public:
    explicit Reporter(int fd) : fd_(fd) {}
    void say(const std::string& line) const {
        const std::string text = line + "\n";
        [[maybe_unused]] auto written = write(fd_, text.data(), text.size());
    }
    void event(const KeyEvent& event, const TerminalDevice& device) const {
        switch (event.kind) {
            case KeyEvent::Kind::Character:
                say("C " + std::to_string(event.code));
                break;
            case KeyEvent::Kind::Extended:
                say("E " + std::to_string(event.code));
                break;
            case KeyEvent::Kind::NoCharacter:
                say("N");
                break;
            case KeyEvent::Kind::InputEnded:
                say("END " + std::to_string(device.stop_signal()));
                break;
        }
    }

private:
    int fd_;
};

using Body = std::function<void(TerminalDevice&, const Reporter&)>;

struct Options {
    const char* term = "xterm-256color";
    int columns = 80;
    int rows = 25;
    bool ignore_hangup = false;
};

inline bool same_modes(const termios& a, const termios& b) {
    return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag && a.c_lflag == b.c_lflag &&
           std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0;
}

class PtyChild {
public:
    PtyChild(Body body, Options options = {}) {
        int reports[2];
        EXPECT_EQ(pipe(reports), 0);
        winsize size{};
        size.ws_col = static_cast<unsigned short>(options.columns);
        size.ws_row = static_cast<unsigned short>(options.rows);
        std::fflush(nullptr);
        pid_ = forkpty(&master_, nullptr, nullptr, &size);
        if (pid_ == 0) {
            close(reports[0]);
            run_child(body, options, Reporter(reports[1]));
        }
        close(reports[1]);
        reports_ = reports[0];
    }

    ~PtyChild() {
        if (pid_ > 0 && !exited_) {
            kill(pid_, SIGKILL);
            waitpid(pid_, nullptr, 0);
        }
        if (master_ >= 0) close(master_);
        close(reports_);
    }

    void type(std::string_view bytes) {
        ASSERT_EQ(write(master_, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
    }

    // The next report line, or "" if none comes in time.
    std::string report(double seconds = 5) {
        const auto until = after_seconds(seconds);
        for (;;) {
            if (auto end = pending_.find('\n'); end != std::string::npos) {
                std::string line = pending_.substr(0, end);
                pending_.erase(0, end + 1);
                return line;
            }
            if (!pump(until)) return "";
        }
    }

    // Everything drawn so far, after reading what has come within `seconds`.
    const std::string& output(double seconds = 0.2) {
        const auto until = after_seconds(seconds);
        while (pump(until)) {
        }
        return output_;
    }

    void resize(int columns, int rows) {
        winsize size{};
        size.ws_col = static_cast<unsigned short>(columns);
        size.ws_row = static_cast<unsigned short>(rows);
        ioctl(master_, TIOCSWINSZ, &size);
    }

    void hang_up() {
        close(master_);
        master_ = -1;
    }

    pid_t pid() const { return pid_; }

    // The child's exit status, or -1 if it has not ended in time.
    int wait_exit(double seconds = 5) {
        const auto until = after_seconds(seconds);
        while (Clock::now() < until) {
            int status = 0;
            if (waitpid(pid_, &status, WNOHANG) == pid_) {
                exited_ = true;
                return WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status);
            }
            pump(Clock::now() + std::chrono::milliseconds(20));
        }
        return -1;
    }

private:
    [[noreturn]] static void run_child(Body body, const Options& options, const Reporter& reporter) {
        setenv("TERM", options.term, 1);
        // No locale in the environment: the device must still find UTF-8.
        unsetenv("LANG");
        unsetenv("LC_ALL");
        unsetenv("LC_CTYPE");
        if (options.ignore_hangup) signal(SIGHUP, SIG_IGN);
        termios before{}, after{};
        tcgetattr(STDIN_FILENO, &before);
        try {
            TerminalDevice device;
            body(device, reporter);
        } catch (const std::exception& error) {
            reporter.say(std::string("EXCEPTION ") + error.what());
            _exit(1);
        }
        const bool restored = tcgetattr(STDIN_FILENO, &after) != 0 || same_modes(before, after);
        reporter.say(restored ? "RESTORED" : "MODES CHANGED");
        _exit(0);
    }

    // Reads what is there until `until`; false when the time is up.
    // Reads what the child has reported and drawn; false when nothing came
    // before `until`. The terminal's last bytes are read even when the report
    // pipe has already closed behind a child that exited.
    bool pump(Clock::time_point until) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(until - Clock::now());
        if (left.count() <= 0) return false;
        pollfd fds[2] = {{reports_open_ ? reports_ : -1, POLLIN, 0}, {master_, POLLIN, 0}};
        if (poll(fds, 2, static_cast<int>(left.count())) <= 0) return false;
        bool got = false;
        char buffer[4096];
        if (fds[1].revents) {
            const ssize_t n = read(master_, buffer, sizeof buffer);
            if (n > 0) output_.append(buffer, static_cast<std::size_t>(n));
            got |= n > 0;
        }
        if (fds[0].revents) {
            const ssize_t n = read(reports_, buffer, sizeof buffer);
            if (n > 0) pending_.append(buffer, static_cast<std::size_t>(n));
            reports_open_ = n > 0;  // at its end the child is gone
            got |= n > 0;
        }
        return got;
    }

    pid_t pid_ = -1;
    int master_ = -1;
    int reports_ = -1;
    bool reports_open_ = true;
    bool exited_ = false;
    std::string pending_;
    std::string output_;
};

}  // namespace kalvenkuru::testing
