// The faces the program can start, each with the option that picks it.
#include "app/command_line.hpp"
#include "faces/plain/plain_face.hpp"
#include "faces/terminal/terminal_face.hpp"
#ifdef KALVENKURU_WINDOW_FACE
#include "faces/window/window_face.hpp"
#endif

namespace kalvenkuru {

// The table is built on the first call and lasts to the program's end, so references and pointers
// to its entries, such as the one main holds, stay good. Its order is the order in which --help
// and the manual page list the faces.
const std::vector<Face>& faces() {
    // Each entry gives the members in the order Face declares them. The lambdas become plain
    // function pointers, so they may capture nothing. An entry that stops after run leaves unfit
    // null, which main tests before calling it.
    static const std::vector<Face> table = {
        {"terminal", "--terminal",
         "The game full screen in the terminal, in the PC's colours, with its pictures. The face a player at a "
         "terminal gets. A terminal that cannot place the cursor (TERM=dumb) gets the plain face instead, with a "
         "note on standard error.",
         [](const CommandLine& line) { return run_terminal_face(line.start, line.terminal); }, terminal_face_unfit},
        {"plain", "--plain",
         "The game's text as lines on standard output and the answers as lines on standard input: for screen "
         "readers, braille displays, scripts and pipes. The face the game takes when its standard input or output "
         "is not a terminal.",
         [](const CommandLine& line) { return run_plain_face(line.start, line.plain); }},
#ifdef KALVENKURU_WINDOW_FACE
        {"window", "--window",
         "The game in a desktop window, as the PC's own screen showed it: its font, its 16 colours and the pictures "
         "in their 256 colours, at the monitor's 4:3 shape. F11 or Alt+Enter switches to full screen.",
         [](const CommandLine& line) { return run_window_face(line.start, line.window); }},
#endif
    };
    return table;
}

}  // namespace kalvenkuru
