// The faces of the Windows program. The first is the one a player at the
// keyboard gets: the window, as a Windows player expects of a game. Windows
// consoles (cmd, PowerShell, Windows Terminal) play the plain face.
#include "app/command_line.hpp"
#include "faces/plain/plain_face.hpp"
#include "faces/window/window_face.hpp"

namespace kalvenkuru {

const std::vector<Face>& faces() {
    static const std::vector<Face> table = {
        {"window", "--window",
         "The game in its own window, as the PC's own screen showed it: its font, its 16 colours and the pictures "
         "in their 256 colours, at the monitor's 4:3 shape. F11 or Alt+Enter switches to full screen. The face the "
         "game takes when started from the desktop or a console.",
         [](const CommandLine& line) { return run_window_face(line.start, line.window); }},
        {"plain", "--plain",
         "The game's text as lines on standard output and the answers as lines on standard input: for screen "
         "readers, braille displays, scripts and pipes, and a console window. The face the game takes when its "
         "standard input or output is a pipe or a file.",
         [](const CommandLine& line) { return run_plain_face(line.start, line.plain); }},
    };
    return table;
}

}  // namespace kalvenkuru
