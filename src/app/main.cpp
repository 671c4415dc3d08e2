// Kalvenkuru: escape from the hospital, floor by floor.
#include <cerrno>
#include <cstdio>
#include <cstring>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"
#include "app/help.hpp"
#include "app/system.hpp"

namespace {

// Writes `text` to standard output: status 0, or 1 with a line on standard
// error when it could not be written (a full disk, a closed output).
int write_out(const std::string& text, const char* what) {
    errno = 0;
    if (std::fputs(text.c_str(), stdout) >= 0 && std::fflush(stdout) == 0) return 0;
    std::fprintf(stderr, "kalvenkuru: could not write the %s: %s\n", what, std::strerror(errno));
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    try {
        prepare_standard_streams();
    } catch (const std::exception& error) {
        std::fprintf(stderr, "kalvenkuru: %s\n", error.what());
        return 1;
    }
    const std::vector<std::string_view> arguments(argv + (argc > 0 ? 1 : 0), argv + argc);
    CommandLine command_line = parse_command_line(arguments);
    switch (command_line.action) {
        case CommandLine::Action::Error:
            std::fprintf(stderr, "kalvenkuru: %s\nTry 'kalvenkuru --help' for more.\n", command_line.error.c_str());
            return 2;
        case CommandLine::Action::Help:
            return write_out(help_text(KALVENKURU_DATA_DIR), "help");
        case CommandLine::Action::Version:
            return write_out("kalvenkuru " KALVENKURU_VERSION "\n", "version");
        case CommandLine::Action::Play:
            break;
    }
    StartOptions& start = command_line.start;
    start.install_folder = KALVENKURU_DATA_DIR;
    if (command_line.user_save_folder) {
        start.save_folder = user_save_folder();
        if (start.save_folder.empty()) {
            std::fprintf(stderr, "kalvenkuru: no folder for the saves: %s\n", no_user_save_folder_reason().c_str());
            return 2;
        }
    }
    if (!start.save_folder.empty()) {
        if (const auto error = make_save_folder(start.save_folder)) {
            std::fprintf(stderr, "kalvenkuru: cannot make the save folder %s: %s\n", start.save_folder.c_str(),
                         error->c_str());
            return 2;
        }
    }
    const bool on_a_terminal = player_at_the_keyboard();
    const Face* face = &face_to_start(command_line, on_a_terminal);
    if (const std::string unfit = face->unfit ? face->unfit() : std::string(); !unfit.empty()) {
        // A face asked for by name is refused; the one that merely suited
        // gives way to the plain face, which plays on any terminal.
        if (!command_line.face.empty()) {
            std::fprintf(stderr, "kalvenkuru: %s\n", unfit.c_str());
            return 2;
        }
        face = &fallback_face();
        std::fprintf(stderr, "kalvenkuru: %s; the game plays in the %s face\n", unfit.c_str(),
                     std::string(face->name).c_str());
    }
    return face->run(command_line);
}
