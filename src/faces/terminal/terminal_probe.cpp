/*
 * Finds out what the terminal can show by writing queries to it and parsing the replies that come
 * back among its input. The attributes query goes last, and its reply ends the wait; a deadline
 * ends it for a terminal that stays silent. Received bytes gather in one buffer that is parsed
 * afresh after each read, so a reply may arrive in pieces. Separately, tmux is run as a child
 * process to list its client's features, which can then be merged into the answers.
 */
#include "faces/terminal/terminal_probe.hpp"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

namespace kalvenkuru {
namespace {

// A 1 x 1 image queried, never shown (a=q), with its own id to know the reply by.
constexpr std::string_view KITTY_QUERY = "\033_Gi=7537,s=1,v=1,a=q,t=d,f=24;AAAA\033\\";
// A background of RGB 1, 2, 3 set, read back (DECRQSS) and reset.
constexpr std::string_view COLOUR_QUERY = "\033[48:2:1:2:3m\033P$qm\033\\\033[m";
constexpr std::string_view ATTRIBUTES_QUERY = "\033[c";

// The string of a sequence from `start` (just after its introducer) to the
// string terminator, or npos when it has not ended yet.
std::size_t string_end(std::string_view bytes, std::size_t start) {
    // The result is the index of the terminator's first byte. An Esc that is the last byte so far
    // does not count, since its backslash may still be on the way.
    for (std::size_t i = start; i < bytes.size(); ++i) {
        if (bytes[i] == '\a' || bytes[i] == '\x9c') return i;
        if (bytes[i] == '\033' && i + 1 < bytes.size() && bytes[i + 1] == '\\') return i;
    }
    return std::string_view::npos;
}

// Fields are compared whole: "62;4;22" gives 62, 4 and 22, and the second sets sixels, while a
// field such as 64 does not. With an empty list the loop runs once on an empty field and stops.
void read_attributes(std::string_view parameters, TerminalAnswers& answers) {
    answers.answered = true;
    std::size_t start = 0;
    while (start <= parameters.size()) {
        std::size_t end = parameters.find(';', start);
        if (end == std::string_view::npos) end = parameters.size();
        if (parameters.substr(start, end - start) == "4") answers.sixels = true;
        start = end + 1;
    }
}

// A terminal may write the colour back with colons, with an extra empty field, or with semicolons.
// Finding 1, 2, 3 intact shows that it was not replaced by a palette entry.
bool has_direct_colour(std::string_view setting) {
    for (std::string_view form : {"48:2:1:2:3", "48:2::1:2:3", "48;2;1;2;3"})
        if (setting.find(form) != std::string_view::npos) return true;
    return false;
}

}  // namespace

std::string terminal_queries(bool images) {
    std::string queries;
    if (images) queries += KITTY_QUERY;
    queries += COLOUR_QUERY;
    // Terminals answer in order, so once this reply is in, the earlier queries have been answered
    // or ignored.
    queries += ATTRIBUTES_QUERY;
    return queries;
}

// Bytes that belong to no known reply, such as keys typed meanwhile, are stepped over one at a
// time.
TerminalAnswers parse_answers(std::string_view bytes) {
    TerminalAnswers answers;
    for (std::size_t i = 0; i + 1 < bytes.size(); ++i) {
        if (bytes[i] != '\033') continue;
        const char kind = bytes[i + 1];
        if (kind == '[' && i + 2 < bytes.size() && bytes[i + 2] == '?') {
            // Esc [ ? attributes c
            std::size_t end = i + 3;
            while (end < bytes.size() && ((bytes[end] >= '0' && bytes[end] <= '9') || bytes[end] == ';')) ++end;
            // A reply cut off before its c is left alone; the next call sees it whole.
            if (end < bytes.size() && bytes[end] == 'c') read_attributes(bytes.substr(i + 3, end - i - 3), answers);
        } else if (kind == '_' || kind == 'P') {
            const std::size_t end = string_end(bytes, i + 2);
            // The rest belongs to a string still arriving, so nothing after it can be read yet.
            if (end == std::string_view::npos) break;
            const std::string_view text = bytes.substr(i + 2, end - i - 2);
            // The 8 skips the prefix just matched; an error text in place of OK leaves images off.
            if (kind == '_' && text.starts_with("Gi=7537;")) answers.kitty_images = text.substr(8) == "OK";
            if (kind == 'P' && text.starts_with("1$r")) {
                answers.colour_read = true;
                answers.direct_colour = has_direct_colour(text.substr(3));
                answers.palette_256 =
                    text.find("48;5;") != std::string_view::npos || text.find("48:5:") != std::string_view::npos;
            }
            // With an Esc backslash ending, the loop's own step moves from the Esc to the
            // backslash, so the terminator is not taken for a new sequence.
            i = end;
        }
    }
    return answers;
}

// What is read is added to `received`, replies and typed keys alike, so the caller still has the
// keys. On a timeout the answers found so far are returned, with `answered` still false.
TerminalAnswers probe_terminal(int in_fd, int out_fd, bool images, int timeout_ms, std::string& received) {
    using Clock = std::chrono::steady_clock;
    const std::string queries = terminal_queries(images);
    for (std::size_t written = 0; written < queries.size();) {
        const ssize_t count = ::write(out_fd, queries.data() + written, queries.size() - written);
        if (count < 0 && errno == EINTR) continue;
        if (count <= 0) return {};
        written += static_cast<std::size_t>(count);
    }
    // The deadline is fixed once, so interrupted waits and partial reads do not lengthen it.
    const auto give_up = Clock::now() + std::chrono::milliseconds(timeout_ms);
    TerminalAnswers answers;
    while (!answers.answered) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - Clock::now()).count();
        if (left <= 0) break;
        pollfd input{in_fd, POLLIN, 0};
        const int ready = poll(&input, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0 || !(input.revents & POLLIN)) break;
        char bytes[512];
        const ssize_t count = ::read(in_fd, bytes, sizeof bytes);
        if (count < 0 && (errno == EINTR || errno == EAGAIN)) continue;
        if (count <= 0) break;
        received.append(bytes, static_cast<std::size_t>(count));
        answers = parse_answers(received);
    }
    return answers;
}

// Features only add to the answers: "256,RGB" turns direct colour on, and a list without RGB
// changes nothing.
TerminalAnswers with_client_features(TerminalAnswers answers, std::string_view features) {
    std::size_t start = 0;
    while (start < features.size()) {
        std::size_t end = features.find(',', start);
        if (end == std::string_view::npos) end = features.size();
        const std::string_view feature = features.substr(start, end - start);
        if (feature == "RGB") answers.direct_colour = true;
        start = end + 1;
    }
    return answers;
}

std::string tmux_client_features(int timeout_ms) {
    int out[2];
    // Close-on-exec keeps both pipe ends out of tmux, apart from the copy made as its standard
    // output, which does not inherit the flag.
    if (pipe2(out, O_CLOEXEC) != 0) return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    char tmux[] = "tmux", display[] = "display-message", print[] = "-p", format[] = "#{client_termfeatures}";
    char* arguments[] = {tmux, display, print, format, nullptr};
    pid_t child = 0;
    const bool started = posix_spawnp(&child, "tmux", &actions, nullptr, arguments, environ) == 0;
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    std::string features;
    bool ended = false;  // tmux has written all it will
    using Clock = std::chrono::steady_clock;
    // One deadline covers both reading the answer and waiting for the exit.
    const auto give_up = Clock::now() + std::chrono::milliseconds(timeout_ms);
    while (started) {
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(give_up - Clock::now()).count();
        if (left <= 0) break;
        // A resize as the player's terminal attaches interrupts the wait.
        pollfd input{out[0], POLLIN, 0};
        const int ready = poll(&input, 1, static_cast<int>(left));
        if (ready < 0 && errno == EINTR) continue;
        if (ready <= 0) break;
        char bytes[256];
        const ssize_t count = ::read(out[0], bytes, sizeof bytes);
        if (count < 0 && errno == EINTR) continue;
        // A count of 0 is the end of the output. It can come only because this process closed its
        // own write end after the spawn.
        ended = count == 0;
        if (count <= 0) break;
        features.append(bytes, static_cast<std::size_t>(count));
    }
    ::close(out[0]);
    if (!started) return {};
    // tmux ends just after its answer; one that takes longer than the time
    // left is not waited for.
    int status = 0;
    pid_t waited = 0;
    while (ended && (waited = waitpid(child, &status, WNOHANG)) == 0 && Clock::now() < give_up) ::usleep(1000);
    // Either the output never ended, the child is still running, or the wait failed. The answer is
    // discarded, and the child is killed and then reaped so that no zombie remains.
    if (waited != child) {
        ended = false;
        ::kill(child, SIGKILL);
        while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
        }
    }
    // Output counts only when it was read to its end and tmux exited with status 0.
    if (!ended || !WIFEXITED(status) || WEXITSTATUS(status) != 0) return {};
    while (!features.empty() && (features.back() == '\n' || features.back() == '\r')) features.pop_back();
    // The line ending is gone by now; a last feature of "RGB\n" would fail the exact comparison in
    // with_client_features.
    return features;
}

}  // namespace kalvenkuru
