// What the terminal front end costs a player's terminal: the game runs in a
// pseudo-terminal of 80 x 25 (xterm-256color) and this program counts the bytes
// it writes for the hub and for a redraw that changes nothing, and the CPU time
// it uses while it waits at a prompt.
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int master_fd = -1;
pid_t game_pid = -1;

// Reads the game's output until it has been quiet for `quiet_ms` and returns
// it. Gives up after 10 s.
std::string read_until_quiet(int quiet_ms = 400) {
    std::string output;
    const auto give_up = Clock::now() + std::chrono::seconds(10);
    char buffer[8192];
    while (Clock::now() < give_up) {
        pollfd fd{master_fd, POLLIN, 0};
        if (poll(&fd, 1, quiet_ms) <= 0) break;
        const ssize_t n = read(master_fd, buffer, sizeof buffer);
        if (n <= 0) break;
        output.append(buffer, static_cast<std::size_t>(n));
    }
    return output;
}

void type(const std::string& keys) {
    if (write(master_fd, keys.data(), keys.size()) != static_cast<ssize_t>(keys.size())) {
        std::perror("write to the game");
        std::exit(1);
    }
}

// User and system CPU seconds the process has used, from /proc/<pid>/stat.
double cpu_seconds(pid_t pid) {
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    const auto close_paren = text.rfind(')');
    if (close_paren == std::string::npos) return -1;
    std::istringstream fields(text.substr(close_paren + 2));
    std::vector<std::string> values;
    for (std::string value; fields >> value;) values.push_back(value);
    // After the name: state is field 3, utime 14 and stime 15.
    if (values.size() < 13) return -1;
    const double ticks = std::stod(values[11]) + std::stod(values[12]);
    return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
}

// Types keys and returns what the game wrote in answer, once it is quiet.
std::string answer_to(const std::string& keys) {
    type(keys);
    return read_until_quiet();
}

}  // namespace

int main(int argc, char** argv) {
    const char* binary = argc > 1 ? argv[1] : KALVENKURU_BINARY;
    std::string directory_name = (std::filesystem::temp_directory_path() / "kalvenkuru-bench-XXXXXX").string();
    char* directory = directory_name.data();
    if (!mkdtemp(directory)) {
        std::perror("mkdtemp");
        return 1;
    }
    winsize size{};
    size.ws_row = 25;
    size.ws_col = 80;
    game_pid = forkpty(&master_fd, nullptr, nullptr, &size);
    if (game_pid < 0) {
        std::perror("forkpty");
        return 1;
    }
    if (game_pid == 0) {
        if (chdir(directory) != 0) _exit(127);
        setenv("TERM", "xterm-256color", 1);
        execl(binary, binary, static_cast<char*>(nullptr));
        _exit(127);
    }

    const std::string first = read_until_quiet();  // the story, or a picture before it
    // A key per screen until the hub's menu is drawn.
    std::string hub;
    for (int key = 0; key < 4 && hub.empty(); ++key) {
        std::string drawn = answer_to(" ");
        if (drawn.find("*MENU*") != std::string::npos) hub = drawn;
    }
    if (hub.empty()) {
        std::fprintf(stderr, "the hub never came\n");
        kill(game_pid, SIGKILL);
        return 1;
    }
    const std::string echo = answer_to("x");
    const std::string unknown = answer_to("\r");
    // The key that ends the pause is typed at the redrawn prompt: the cells are
    // the same as before the pause, only the cursor has moved back.
    const std::string redraw_with_key = answer_to("x");
    // Take the letter back and answer nothing: the hub waits again with an
    // empty prompt, and Enter, ending the pause, gives an empty answer at once:
    // the same cells and the same cursor as before.
    answer_to("\x7f");
    answer_to("\r");
    const std::string redraw_same = answer_to("\r");
    if (std::getenv("KALVENKURU_BENCH_DUMP")) {
        for (const std::string* bytes : {&echo, &unknown, &redraw_with_key, &redraw_same}) {
            for (char c : *bytes) std::fputs(c == '\x1b' ? "\\e" : std::string(1, c).c_str(), stderr);
            std::fputs("\n", stderr);
        }
    }

    const double cpu_before = cpu_seconds(game_pid);
    const auto waiting = Clock::now() + std::chrono::seconds(5);
    std::size_t written_while_waiting = 0;
    while (Clock::now() < waiting) written_while_waiting += read_until_quiet(200).size();
    const double cpu_after = cpu_seconds(game_pid);

    answer_to("9");
    answer_to("\r");
    type("6\r");
    const std::string last = read_until_quiet(1000);
    int status = 0;
    waitpid(game_pid, &status, 0);
    rmdir(directory);

    std::printf("Kalvenkuru in a pseudo-terminal of 80 x 25, TERM=xterm-256color\n");
    std::printf("  first screen (picture, if any) ...... %6zu bytes\n", first.size());
    std::printf("  the hub, drawn over the help screen . %6zu bytes\n", hub.size());
    std::printf("  one typed letter echoed ............. %6zu bytes   (goal: at most 12)\n", echo.size());
    std::printf("  Enter on an unknown answer .......... %6zu bytes\n", unknown.size());
    std::printf("  hub redrawn, same cells, key typed .. %6zu bytes\n", redraw_with_key.size());
    std::printf("  hub redrawn, nothing changed ........ %6zu bytes\n", redraw_same.size());
    std::printf("  quitting (terminal back, last screen) %6zu bytes\n", last.size());
    std::printf("  CPU time in 5 s waiting at a prompt . %6.3f s (user + system)\n", cpu_after - cpu_before);
    std::printf("  bytes written while waiting ......... %6zu bytes\n", written_while_waiting);
    std::printf("  exit status ......................... %6d\n",
                WIFEXITED(status) ? WEXITSTATUS(status) : 128 + WTERMSIG(status));
    return 0;
}
