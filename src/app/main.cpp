// Kalvenkuru: escape from the hospital, floor by floor.
#include <unistd.h>

#include <cstdio>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/help.hpp"

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine command_line = parse_command_line(arguments);
    switch (command_line.action) {
        case CommandLine::Action::Error:
            std::fprintf(stderr, "kalvenkuru: %s\nTry 'kalvenkuru --help' for more.\n", command_line.error.c_str());
            return 2;
        case CommandLine::Action::Help:
            std::fputs(help_text(KALVENKURU_DATA_DIR).c_str(), stdout);
            return 0;
        case CommandLine::Action::Version:
            std::puts("kalvenkuru " KALVENKURU_VERSION);
            return 0;
        case CommandLine::Action::Play:
            break;
    }
    command_line.options.install_folder = KALVENKURU_DATA_DIR;
    const bool on_a_terminal = ::isatty(STDIN_FILENO) == 1 && ::isatty(STDOUT_FILENO) == 1;
    const Face& face = face_to_start(command_line, on_a_terminal);
    if (face.needs_terminal && !on_a_terminal) {
        std::fprintf(stderr, "kalvenkuru: the %s face needs a terminal on its standard input and output\n",
                     std::string(face.name).c_str());
        return 2;
    }
    return face.run(command_line.options);
}
