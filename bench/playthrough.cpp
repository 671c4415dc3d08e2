// The whole game from the walkthrough's answers to the winning ending, on the
// plain face's device with the clock made virtual (the time travel's pauses
// cost no waiting), timed in CPU seconds. Prints figures; asserts nothing.
//
//   build/bench/playthrough [runs]
#include <fcntl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "game/play/play.hpp"
#include "plain_walkthrough.hpp"
#include "services/posix/posix_files.hpp"

namespace {

using namespace kalvenkuru;
using namespace kalvenkuru::bench;

double cpu_seconds() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
           static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
}

// The plain face started as a player starts it, left waiting for its first
// line for `seconds`: the CPU time it used meanwhile, from /proc.
double cpu_while_waiting(double seconds) {
    int input[2];
    if (pipe(input) != 0) return -1;
    const pid_t child = fork();
    if (child == 0) {
        dup2(input[0], STDIN_FILENO);
        close(input[1]);
        const int null = open("/dev/null", O_WRONLY);
        dup2(null, STDOUT_FILENO);
        execl(KALVENKURU_BINARY, KALVENKURU_BINARY, "--plain", static_cast<char*>(nullptr));
        _exit(127);
    }
    close(input[0]);
    usleep(300000);  // started and waiting
    auto cpu_of = [child] {
        std::ifstream stat("/proc/" + std::to_string(child) + "/stat");
        std::string field;
        double ticks = 0;
        for (int i = 1; i <= 15 && stat >> field; ++i) {
            if (i == 14 || i == 15) ticks += std::stod(field);  // utime, stime
        }
        return ticks / static_cast<double>(sysconf(_SC_CLK_TCK));
    };
    const double before = cpu_of();
    usleep(static_cast<useconds_t>(seconds * 1e6));
    const double used = cpu_of() - before;
    close(input[1]);  // the end of input ends the game
    int status = 0;
    waitpid(child, &status, 0);
    return used;
}

}  // namespace

int main(int argc, char** argv) {
    const int runs = argc > 1 ? std::max(1, std::atoi(argv[1])) : 5;
    const std::string input = walkthrough_answers();
    double best = 1e9, total = 0;
    off_t written = 0;
    int status = -1;
    bool won = false;
    for (int run = 0; run < runs; ++run) {
        const int in = file_of(input);
        const int out = file_of("");
        VirtualClockDevice device(in, out, {});
        PosixFiles files(KALVENKURU_SOURCE_DIR "/data");
        const double start = cpu_seconds();
        const ProgramEnd end = play_game(device, files, seeded_random(5));
        device.finish(end, false);
        const double used = cpu_seconds() - start;
        best = std::min(best, used);
        total += used;
        status = end.status;
        written = lseek(out, 0, SEEK_END);
        std::string tail(512, '\0');
        tail.resize(static_cast<std::size_t>(pread(out, tail.data(), tail.size(), std::max<off_t>(0, written - 512))));
        won = tail.find("uusi jalkapallo") != std::string::npos;
        close(in);
        close(out);
    }
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    std::printf("whole game, walkthrough to the winning ending, plain device with a virtual clock\n");
    std::printf("  runs                 %d\n", runs);
    std::printf("  CPU seconds per game best %.4f, mean %.4f\n", best, total / runs);
    std::printf("  bytes written        %lld\n", static_cast<long long>(written));
    std::printf("  ended                status %d, %s\n", status, won ? "won" : "NOT won");
    std::printf("  peak memory          %ld KiB\n", usage.ru_maxrss);
    std::printf("plain face waiting 2 s for a line: %.3f CPU seconds\n", cpu_while_waiting(2.0));
    return 0;
}
