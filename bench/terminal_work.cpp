// What the terminal face costs the machine, measured on the terminal device
// itself in a pseudo-terminal of 80 x 25 with this program as the terminal:
//
//   - CPU per typed key at the fifth-floor hub and per step in the tunnel
//     maze, beside a raw echo program that does nothing but read and write;
//   - CPU and wake-ups while the keypad waits for the next digit after a
//     tone, with SDL's disk and dummy audio drivers;
//   - CPU and wake-ups of the time travel's show (about 48 s; skipped with
//     --quick);
//   - the start-up questions to the terminal: how long setting the terminal
//     up takes when the terminal answers at once, when it never answers, and
//     when the picture form is given and nothing is asked;
//   - bytes and CPU the start-up to the opening picture takes in each form
//     (goal for 256, 16 and 8 colours: within 10 ms of true colour);
//   - a paste of 10 MB at a waiting prompt and into a pause: the game's CPU
//     time and how much its peak memory grows, beside their goals.
//
//   terminal_work [--quick | --keys]   (--keys: only the CPU per key;
//   KALVENKURU_BENCH_DUMP=1 prints the first keys' bytes)
#include <dirent.h>
#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "faces/terminal/terminal_device.hpp"
#include "game/console/console.hpp"
#include "game/engine/game.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/locations/finale/finale.hpp"
#include "game/pictures/picture.hpp"
#include "game/play/start.hpp"
#include "services/posix/posix_files.hpp"

namespace {

using namespace kalvenkuru;
using Clock = std::chrono::steady_clock;

std::string picture_folder() {
    const std::string binary = KALVENKURU_BINARY;
    return binary.substr(0, binary.rfind('/'));
}

// A child in a pseudo-terminal, this program its terminal.
struct Child {
    pid_t pid = -1;
    int terminal = -1;
    int report = -1;  // what the child says of itself, apart from the terminal
    std::string output;
    bool answer_queries = true;

    // Reads what the child writes until it has been quiet for `quiet_ms`,
    // answering the device-attribute question as a plain terminal would.
    std::string read_until_quiet(int quiet_ms = 300) {
        std::string got;
        const auto give_up = Clock::now() + std::chrono::seconds(20);
        char buffer[65536];
        while (Clock::now() < give_up) {
            pollfd fd{terminal, POLLIN, 0};
            if (poll(&fd, 1, quiet_ms) <= 0) break;
            const ssize_t n = read(terminal, buffer, sizeof buffer);
            if (n <= 0) break;
            got.append(buffer, static_cast<std::size_t>(n));
            if (answer_queries && got.find("\033[c") != std::string::npos) {
                type("\033[?62;22c");
                answer_queries = false;
            }
        }
        output += got;
        return got;
    }
    void type(std::string_view keys) const {
        if (write(terminal, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) std::perror("write");
    }
    // Waits for the child to end and returns its CPU seconds and wake-ups
    // (context switches) over its whole life.
    std::pair<double, long> finish() {
        int status = 0;
        rusage usage{};
        while (wait4(pid, &status, 0, &usage) < 0 && errno == EINTR) {
        }
        close(terminal);
        if (report >= 0) close(report);
        const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
        return {cpu, usage.ru_nvcsw + usage.ru_nivcsw};
    }
    std::string report_line() const {
        std::string line;
        char c;
        while (read(report, &c, 1) == 1 && c != '\n') line += c;
        return line;
    }
};

Child spawn(const std::vector<std::pair<const char*, const char*>>& environment, std::function<void(int)> body) {
    int reports[2];
    if (pipe(reports) != 0) std::exit(1);
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    Child child;
    child.pid = forkpty(&child.terminal, nullptr, nullptr, &size);
    if (child.pid < 0) {
        std::perror("forkpty");
        std::exit(1);
    }
    if (child.pid == 0) {
        close(reports[0]);
        setenv("TERM", "xterm-256color", 1);
        unsetenv("COLORTERM");
        unsetenv("TMUX");
        unsetenv("STY");
        unsetenv("KALVENKURU_PICTURES");
        for (const auto& [name, value] : environment) setenv(name, value, 1);
        body(reports[1]);
        _exit(0);
    }
    close(reports[1]);
    child.report = reports[0];
    return child;
}

// The game's pieces on the terminal device, as the child runs them.
struct Piece {
    TerminalDevice device;
    Console console{device};
    PosixFiles files{picture_folder()};
    Game game{console, files, GameState{}, [] { return 0.5; }, {}};
};

// CPU seconds (run time as the scheduler counts it, in nanoseconds) and
// context switches so far, over every thread.
std::pair<double, long> usage_of(pid_t pid) {
    double cpu = 0;
    long switches = 0;
    const std::string tasks = "/proc/" + std::to_string(pid) + "/task";
    if (DIR* dir = opendir(tasks.c_str())) {
        while (dirent* entry = readdir(dir)) {
            if (entry->d_name[0] == '.') continue;
            const std::string task = tasks + "/" + entry->d_name;
            std::ifstream schedstat(task + "/schedstat");
            double run_ns = 0;
            if (schedstat >> run_ns) cpu += run_ns / 1e9;
            std::ifstream status(task + "/status");
            for (std::string line; std::getline(status, line);) {
                if (line.starts_with("voluntary_ctxt_switches:") || line.starts_with("nonvoluntary_ctxt_switches:"))
                    switches += std::stol(line.substr(line.find(':') + 1));
            }
        }
        closedir(dir);
    }
    return {cpu, switches};
}

double cpu_of(pid_t pid) { return usage_of(pid).first; }

// ---- CPU per key ----

constexpr int KEYS = 1000;

struct PerKey {
    double cpu_us;
    double bytes;
};

// A child and the two keys it is typed in turn.
struct Typist {
    Child child;
    const char* first;
    const char* second;
};

// Types each child its two keys in turn, KEYS in all, each once the answer to
// the one before has come, and ends the children. The children take turns key
// by key, so that whatever else the machine does meanwhile falls on each alike.
std::vector<PerKey> per_key(std::vector<Typist> typists) {
    std::vector<std::size_t> start;
    std::vector<double> before;
    for (Typist& typist : typists) {
        typist.child.read_until_quiet();
        start.push_back(typist.child.output.size());
        before.push_back(cpu_of(typist.child.pid));
    }
    for (int i = 0; i < KEYS; ++i) {
        for (Typist& typist : typists) {
            typist.child.type(i % 2 ? typist.second : typist.first);
            const std::string got = typist.child.read_until_quiet(5);
            if (i < 4 && std::getenv("KALVENKURU_BENCH_DUMP")) {
                for (char c : got) std::fputs(c == '\033' ? "\\e" : std::string(1, c).c_str(), stderr);
                std::fputs("\n", stderr);
            }
        }
    }
    std::vector<PerKey> figures;
    for (std::size_t t = 0; t < typists.size(); ++t) {
        Child& child = typists[t].child;
        figures.push_back(
            {1e6 * (cpu_of(child.pid) - before[t]) / KEYS, static_cast<double>(child.output.size() - start[t]) / KEYS});
        kill(child.pid, SIGTERM);
        child.finish();
    }
    return figures;
}

void per_key_figures() {
    const auto figures = per_key({
        // The hub: a letter typed, then taken back, each echoed at the prompt.
        {spawn({},
               [](int) {
                   Piece piece;
                   FifthFloorHub(piece.game);
               }),
         "x", "\x7f"},
        // The maze: a step down and back up, again and again.
        {spawn({},
               [](int) {
                   Piece piece;
                   TunnelMaze(piece.game);
               }),
         "\033[B", "\033[A"},
        // A raw echo: what reading a key and writing it back costs at the least.
        {spawn({},
               [](int) {
                   termios modes{};
                   tcgetattr(0, &modes);
                   cfmakeraw(&modes);
                   tcsetattr(0, TCSANOW, &modes);
                   char c;
                   while (read(0, &c, 1) == 1) {
                       if (write(1, &c, 1) != 1) break;
                   }
               }),
         "x", "\x7f"},
    });
    const PerKey& hub = figures[0];
    const PerKey& maze = figures[1];
    const PerKey& echo = figures[2];

    std::printf("CPU per key (mean of %d keys)\n", KEYS);
    std::printf(
        "  at the hub (a letter echoed or taken back) ... %7.1f us, %5.1f bytes   (goal: at most %.1f us, 12 bytes)\n",
        hub.cpu_us, hub.bytes, 2 * echo.cpu_us);
    std::printf("  per step in the maze ......................... %7.1f us, %5.1f bytes   (goal: at most 30 bytes)\n",
                maze.cpu_us, maze.bytes);
    std::printf("  a raw echo program ........................... %7.1f us\n", echo.cpu_us);
}

// ---- Waiting after a tone ----

void waiting_after_tone(const char* driver) {
    const std::string file = (std::filesystem::temp_directory_path() / "kalvenkuru-bench-tones.raw").string();
    Child keypad = spawn({{"SDL_AUDIODRIVER", driver}, {"SDL_DISKAUDIOFILE", file.c_str()}}, [](int) {
        Piece piece;
        piece.game.state.floor = 5;
        keypad_screen(piece.game);
    });
    keypad.read_until_quiet();
    keypad.type("1");
    keypad.read_until_quiet(1000);  // the tone and its tail of silence are over
    const auto [cpu_before, switches_before] = usage_of(keypad.pid);
    constexpr double SECONDS = 5;
    const auto until = Clock::now() + std::chrono::duration<double>(SECONDS);
    while (Clock::now() < until) keypad.read_until_quiet(200);
    const auto [cpu_after, switches_after] = usage_of(keypad.pid);
    kill(keypad.pid, SIGTERM);
    keypad.finish();
    std::filesystem::remove(file);
    std::printf("  SDL audio driver %-6s ..................... %5.2f wake-ups/s, %6.3f s CPU in %.0f s\n", driver,
                static_cast<double>(switches_after - switches_before) / SECONDS, cpu_after - cpu_before, SECONDS);
}

// ---- The time travel's show ----

void time_travel_show() {
    Child show = spawn({}, [](int) {
        Piece piece;
        TimeTravel(piece.game);
    });
    const auto start = Clock::now();
    // The show is over once the last event has flashed past and the output
    // has been quiet for longer than the longest pause, 2.5 s.
    const std::string last_event = "elokuvanäyttelijänä";
    while (show.output.find(last_event) == std::string::npos && Clock::now() - start < std::chrono::seconds(90))
        show.read_until_quiet(500);
    while (!show.read_until_quiet(3000).empty()) {
    }
    const double seconds = std::chrono::duration<double>(Clock::now() - start).count() - 3;
    const auto [cpu, switches] = usage_of(show.pid);
    kill(show.pid, SIGTERM);
    show.finish();
    std::printf("The time travel's show: %.1f s, %.3f s CPU, %.2f wake-ups/s, %zu bytes\n", seconds, cpu,
                static_cast<double>(switches) / seconds, show.output.size());
}

// ---- Start-up and pictures ----

struct StartUp {
    double setting_up_ms;
    std::size_t picture_bytes;
    double cpu_ms;  // from the start to the first screen, the picture drawn
};

StartUp start_up(bool answers, const char* form) {
    std::vector<std::pair<const char*, const char*>> environment;
    if (form) environment.push_back({"KALVENKURU_PICTURES", form});
    Child child = spawn(environment, [](int report) {
        const auto start = Clock::now();
        TerminalDevice device;
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        const std::string line = std::to_string(ms) + "\n";
        if (write(report, line.data(), line.size()) < 0) _exit(1);
        Console console(device);
        PosixFiles files(picture_folder());
        show_picture(console, files, "vansu");
    });
    child.answer_queries = answers;
    child.read_until_quiet(600);
    const double ms = std::stod(child.report_line());
    const std::size_t bytes = child.output.size();
    const double cpu_ms = cpu_of(child.pid) * 1000;
    kill(child.pid, SIGTERM);
    child.finish();
    return {ms, bytes, cpu_ms};
}

// ---- A large paste ----

constexpr std::size_t PASTE_BYTES = 10 << 20;
constexpr double PASTE_CPU_GOAL = 1.0;       // seconds
constexpr long PASTE_MEMORY_GOAL_KB = 1024;  // growth of the peak

struct PasteCost {
    double cpu;
    double seconds;
    long memory_kb;
    std::size_t answer_length;
};

// The process's peak resident memory so far, in kB.
long peak_memory_kb() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return usage.ru_maxrss;
}

// Letters and an Enter written as fast as the terminal takes them, its
// output read meanwhile, until the game tells the length of the answer it got
// and how much its peak memory grew.
PasteCost paste_cost(bool into_a_pause) {
    Child child = spawn({{"SDL_AUDIODRIVER", "dummy"}}, [into_a_pause](int report) {
        TerminalDevice device;
        Console console(device);
        // The speaker starts with the first tone, as in any game: before the
        // paste, so that the beep for a full queue is no new memory.
        console.play_tone(440, 1);
        const long memory_before = peak_memory_kb();
        if (into_a_pause) console.wait_key();
        const std::size_t length = console.ask("Mitä haluat lukea ? ").size();
        const std::string line = std::to_string(length) + " " + std::to_string(peak_memory_kb() - memory_before) + "\n";
        if (write(report, line.data(), line.size()) < 0) _exit(1);
    });
    child.read_until_quiet();
    const double cpu_before = cpu_of(child.pid);
    const auto start = Clock::now();
    fcntl(child.terminal, F_SETFL, fcntl(child.terminal, F_GETFL) | O_NONBLOCK);
    const std::string paste = std::string(PASTE_BYTES, 'k') + "\r";
    std::size_t written = 0;
    std::string reported;
    char buffer[65536];
    while (reported.find('\n') == std::string::npos && Clock::now() - start < std::chrono::seconds(60)) {
        std::array<pollfd, 2> fds{
            {{child.terminal, static_cast<short>(POLLIN | (written < paste.size() ? POLLOUT : 0)), 0},
             {child.report, POLLIN, 0}}};
        if (poll(fds.data(), fds.size(), 1000) <= 0) continue;
        if (fds[0].revents & POLLIN) (void)!read(child.terminal, buffer, sizeof buffer);
        if (fds[0].revents & POLLOUT) {
            const ssize_t n =
                write(child.terminal, paste.data() + written, std::min<std::size_t>(paste.size() - written, 4096));
            if (n > 0) written += static_cast<std::size_t>(n);
        }
        if (fds[1].revents & POLLIN) {
            const ssize_t n = read(child.report, buffer, sizeof buffer);
            if (n <= 0) break;
            reported.append(buffer, static_cast<std::size_t>(n));
        }
    }
    PasteCost cost{cpu_of(child.pid) - cpu_before, std::chrono::duration<double>(Clock::now() - start).count(), -1, 0};
    std::istringstream(reported) >> cost.answer_length >> cost.memory_kb;
    kill(child.pid, SIGTERM);
    child.finish();
    return cost;
}

void paste_figures() {
    std::printf("\nA paste of %zu MB and Enter (goals: under %.1f s CPU, peak memory up by under %ld kB)\n",
                PASTE_BYTES >> 20, PASTE_CPU_GOAL, PASTE_MEMORY_GOAL_KB);
    for (const bool into_a_pause : {false, true}) {
        const PasteCost cost = paste_cost(into_a_pause);
        std::printf("  %s %6.3f s CPU in %5.2f s, peak memory +%ld kB, an answer of %zu\n",
                    into_a_pause ? "into a pause, then a prompt ...." : "at a waiting prompt ............", cost.cpu,
                    cost.seconds, cost.memory_kb, cost.answer_length);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const std::string_view option = argc > 1 ? argv[1] : "";
    const bool quick = option == "--quick";
    signal(SIGPIPE, SIG_IGN);
    std::printf("The terminal device in a pseudo-terminal of 80 x 25, TERM=xterm-256color\n\n");
    per_key_figures();
    if (option == "--keys") return 0;

    std::printf("\nWaiting at the keypad after a tone (5 s)\n");
    waiting_after_tone("disk");
    waiting_after_tone("dummy");

    std::printf("\nSetting the terminal up before the first picture\n");
    const StartUp answered = start_up(true, nullptr);
    const StartUp silent = start_up(false, nullptr);
    const StartUp told = start_up(false, "truecolour");
    std::printf("  the terminal answers at once ................. %6.1f ms\n", answered.setting_up_ms);
    std::printf("  the terminal never answers ................... %6.1f ms\n", silent.setting_up_ms);
    std::printf("  the form given, nothing asked ................ %6.1f ms\n", told.setting_up_ms);

    std::printf(
        "\nThe opening picture, the start-up's bytes written to the terminal and CPU to the first screen\n"
        "(goal for 256, 16 and 8 colours: at most true colour's + 10 ms)\n");
    double true_colour_ms = 0;
    for (const char* form : {"kitty", "iterm", "sixel", "truecolour", "256", "16", "8", "none"}) {
        const StartUp start = start_up(false, form);
        const std::string_view name = form;
        if (name == "truecolour") true_colour_ms = start.cpu_ms;
        std::printf("  %-10s ......................... %7zu bytes %6.1f ms", form, start.picture_bytes, start.cpu_ms);
        if (name == "256" || name == "16" || name == "8") std::printf("  (goal %.1f ms)", true_colour_ms + 10);
        std::printf("\n");
    }

    paste_figures();

    if (!quick) {
        std::printf("\n");
        time_travel_show();
    }
    return 0;
}
