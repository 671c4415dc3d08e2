// The module's entry: the page passes a seed as the one argument when the
// address asks for a game that can be replayed (?seed=N).
#include <cstdlib>
#include <string>

#include "faces/web/web_face.hpp"

int main(int argc, char** argv) {
    kalvenkuru::FaceOptions options;
    if (argc > 1) {
        char* end = nullptr;
        const unsigned long long seed = std::strtoull(argv[1], &end, 10);
        if (end != argv[1] && *end == '\0') options.seed = seed;
    }
    return kalvenkuru::run_web_face(options);
}
