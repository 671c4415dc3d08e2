// What keeping the automatic save costs a hub: the time of one write on
// this disk (made whole, flushed and put in place), and how many writes a
// whole game makes.
//
//   bench/automatic_save [folder] [writes]
// The folder defaults to a new one under the system's temporary folder; give
// one on the disk the player's home is on for the figure that matters.
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "game/state/save_file.hpp"
#include "services/posix/posix_automatic_save_store.hpp"

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    namespace fs = std::filesystem;
    std::string folder = argc > 1 ? argv[1] : "";
    const int count = argc > 2 ? std::max(1, std::atoi(argv[2])) : 200;
    fs::path made;
    if (folder.empty()) {
        std::string pattern = (fs::temp_directory_path() / "kalvenkuru-bench-XXXXXX").string();
        if (!::mkdtemp(pattern.data())) return 1;
        made = pattern;
        folder = (made / "kalvenkuru").string();
    }
    PosixAutomaticSaveStore kept(folder);
    std::vector<double> milliseconds;
    GameState state;
    state.floor = 5;
    for (int i = 0; i < count; ++i) {
        state.has_mirror = static_cast<float>(i % 2);  // a changed game each time, as a hub writes only then
        const auto start = std::chrono::steady_clock::now();
        if (const auto error = kept.write(SAVE_FILE_MINIMUM, save_values(state))) {
            std::fprintf(stderr, "write failed: %s\n", std::string(file_error_words(*error)).c_str());
            return 1;
        }
        milliseconds.push_back(
            std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(milliseconds.begin(), milliseconds.end());
    const auto at = [&](double share) { return milliseconds[static_cast<std::size_t>(share * (count - 1))]; };
    std::printf("automatic save, %d writes to %s\n", count, kept.place().c_str());
    std::printf("  median %.3f ms, 90th %.3f ms, slowest %.3f ms\n", at(0.5), at(0.9), milliseconds.back());
    if (!made.empty()) fs::remove_all(made);
    return 0;
}
