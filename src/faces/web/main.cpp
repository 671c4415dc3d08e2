// The module's entry: the page passes --continue when the player takes up
// the automatic save's game, and a seed when the address asks for a game
// that can be replayed (?seed=N).
#include <cstdlib>
#include <string_view>

#include "faces/web/web_face.hpp"

int main(int argc, char** argv) {
    kalvenkuru::StartOptions options;
    for (int i = 1; i < argc; ++i) {
        if (std::string_view(argv[i]) == "--continue") {
            options.continue_game = true;
            continue;
        }
        char* end = nullptr;
        const unsigned long long seed = std::strtoull(argv[i], &end, 10);
        if (end != argv[i] && *end == '\0') options.seed = seed;
    }
    return kalvenkuru::run_web_face(options);
}
