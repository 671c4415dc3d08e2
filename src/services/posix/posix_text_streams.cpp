// Standard input and output on POSIX: poll() waits on the input beside the
// signal pipe, so a stop signal ends any wait at once. SIGPIPE is ignored
// while the streams live: a reader gone away ends the input, not the game.
#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cmath>
#include <csignal>
#include <ctime>

#include "pc/text_streams.hpp"
#include "pc/time_of_day.hpp"
#include "services/posix/signal_pipe.hpp"

namespace kalvenkuru {
namespace {

class PosixTextStreams : public TextStreams {
public:
    PosixTextStreams(int input, int output) : input_(input), output_(output) {
        struct sigaction ignore {};
        ignore.sa_handler = SIG_IGN;
        sigemptyset(&ignore.sa_mask);
        sigaction(SIGPIPE, &ignore, &pipe_action_);
    }
    ~PosixTextStreams() override { sigaction(SIGPIPE, &pipe_action_, nullptr); }

    // A pipe whose reader has gone polls as an error even while the game has
    // nothing to say.
    bool wait_for_input() override {
        for (;;) {
            if (stopped() || reader_gone_) return false;
            pollfd fds[3] = {{input_, POLLIN, 0}, {signals_.fd(), POLLIN, 0}, {output_, 0, 0}};
            if (::poll(fds, 3, -1) < 0) {
                if (errno == EINTR) continue;  // a signal came: looked at above
                return true;                   // the read tells what is wrong
            }
            if (fds[1].revents != 0) signals_.drain();
            if (fds[2].revents & POLLERR) reader_gone_ = true;
            if (stopped() || reader_gone_) return false;
            if (fds[0].revents != 0) return true;
        }
    }

    bool input_ready() override {
        pollfd ready{input_, POLLIN, 0};
        return ::poll(&ready, 1, 0) > 0;
    }

    std::optional<std::size_t> read(char* bytes, std::size_t count) override {
        const ssize_t got = ::read(input_, bytes, count);
        if (got < 0 && (errno == EINTR || errno == EAGAIN)) return std::nullopt;
        return got < 0 ? 0 : static_cast<std::size_t>(got);
    }

    int write(std::string_view bytes) override {
        if (reader_gone_) return 0;
        std::size_t done = 0;
        while (done < bytes.size()) {
            const ssize_t wrote = ::write(output_, bytes.data() + done, bytes.size() - done);
            if (wrote > 0) {
                done += static_cast<std::size_t>(wrote);
            } else if (wrote < 0 && errno == EINTR) {
                continue;
            } else if (wrote < 0 && (errno == EAGAIN || errno == EWOULDBLOCK)) {
                pollfd ready{output_, POLLOUT, 0};  // an output left non-blocking by whoever shares it
                ::poll(&ready, 1, -1);
            } else if (wrote < 0 && errno == EPIPE) {
                reader_gone_ = true;  // no one reads on: the game ends as at the end of input
                return 0;
            } else {
                return wrote < 0 ? errno : EIO;
            }
        }
        return 0;
    }

    void sleep(double seconds) override {
        if (!(seconds > 0)) return;
        const double until = monotonic_seconds() + seconds;
        while (!stopped()) {
            const double left = until - monotonic_seconds();
            if (!(left > 0)) return;
            timespec wait{};
            wait.tv_sec = static_cast<time_t>(left);
            wait.tv_nsec = static_cast<long>((left - std::floor(left)) * 1e9);
            pollfd signal_ready{signals_.fd(), POLLIN, 0};
            if (::ppoll(&signal_ready, 1, &wait, nullptr) > 0) signals_.drain();
        }
    }

    int stop_request() const override { return signals_.stop_signal(); }
    bool reader_gone() const override { return reader_gone_; }

private:
    bool stopped() const { return signals_.stop_signal() != 0; }

    int input_;
    int output_;
    bool reader_gone_ = false;
    SignalPipe signals_;
    struct sigaction pipe_action_ {};  // SIGPIPE's handling before the streams
};

}  // namespace

std::unique_ptr<TextStreams> open_text_streams(int input, int output) {
    return std::make_unique<PosixTextStreams>(input, output);
}

}  // namespace kalvenkuru
