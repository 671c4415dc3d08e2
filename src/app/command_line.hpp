// The command line: options, the face to start, and what --help says.
#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "faces/game_start.hpp"
#include "faces/plain/plain_options.hpp"
#include "faces/terminal/terminal_options.hpp"
#include "faces/window/window_options.hpp"

namespace kalvenkuru {

struct CommandLine {
    enum class Action { Play, Help, Version, Error };
    Action action = Action::Play;
    // The face asked for by an option; empty: the terminal face when standard
    // input and output are a terminal, the plain face when they are not.
    std::string face;
    // What every face's game starts from.
    StartOptions start;
    // --user-save-folder: the player's data folder for the saves, found when
    // the game starts and then given as the start's save folder.
    bool user_save_folder = false;
    // Each face's own; the face that plays is given its own alone.
    TerminalOptions terminal;
    PlainOptions plain;
    WindowOptions window;
    std::string error;  // for Action::Error: one line for standard error
};

// A face the program can start; adding one is one entry in faces().
struct Face {
    std::string_view name;
    std::string_view option;  // the option that picks it, such as --plain
    std::string_view help;
    // Plays one game with the start's options and the face's own.
    int (*run)(const CommandLine&);
    // Why it cannot play where the program runs, or empty when it can; none
    // for a face that plays anywhere.
    std::string (*unfit)() = nullptr;
};
const std::vector<Face>& faces();

// An option that is not a face; adding one is one entry in options().
struct Option {
    std::string_view name;        // --seed
    std::string_view short_name;  // -h, or empty
    std::string_view argument;    // its value's name for the help (N), empty when it takes none
    // The faces it is for, by name; none for an option of the game, whichever
    // face plays it, or of the program.
    std::vector<std::string_view> faces;
    // What it does; for a face's option, as it goes on after "In the plain
    // face, ".
    std::string_view help;
    // Applies the option with its value; an error line when the value is wrong.
    std::string (*apply)(CommandLine&, std::string_view value);
};
// The options of this build: a face's option only where the face is built.
const std::vector<Option>& options();

// Whether the option is one the face takes: its own, or one for every face.
bool option_fits(const Option& option, std::string_view face);

// The arguments after the program's name.
CommandLine parse_command_line(std::span<const std::string_view> arguments);

// The face to start: the one asked for, or the one that suits the program's
// standard input and output.
const Face& face_to_start(const CommandLine& command_line, bool on_a_terminal);

// The face that plays when the one that suits cannot: the one for where there
// is no terminal.
const Face& fallback_face();

}  // namespace kalvenkuru
