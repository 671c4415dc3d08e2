// The help's words for a POSIX system: the terminal face's keys, files in
// the XDG folders, the environment and the signals' statuses.
#include "app/system_help.hpp"

#include <string>

namespace kalvenkuru {

// Adds one section at the end of the list. help_sections calls this between Faces and the plain
// face's keys, so the keys of the two faces stand together.
void add_terminal_keys_help(std::vector<HelpSection>& sections) {
    sections.push_back(
        {"Keys in the terminal face",
         {{"answers",
           "Type the answer and press Enter; Backspace takes back the last character. An answer holds at "
           "most 255 characters."},
          {"pauses",
           "After an action the game pauses until a key is pressed; that key also goes on into the next "
           "answer. A page such as the help or a picture stays until a key is pressed."},
          {"keypad", "The elevator's keypad takes four digits, a key each."},
          {"maze", "In the tunnel maze the arrow keys move you and Esc gives up."},
          {"Ctrl-C",
           "Ends the game cleanly, as closing the terminal or the end of input does; the game is kept for "
           "--continue."}}});
}

// Adds Files, Environment and Exit status, in that order, as the last sections of the help. The
// install folder is only put into the text about pictures; nothing here looks at the disk.
void add_system_help(std::vector<HelpSection>& sections, std::string_view install_folder) {
    // The install folder is made a std::string so that + joins it to the literals around it; a
    // literal and a string_view alone would not join. The literal after it starts with the period
    // that ends the sentence, so the folder is given without one.
    sections.push_back(
        {"Files",
         {{"saves",
           "A game is saved to the file named when saving and loaded from it. A bare name (one without a folder in "
           "it) is a file in the folder the game was started from, so a game started from a shell saves where the "
           "shell stands and loads from there; with --save-folder DIR it is a file in DIR. A game started from the "
           "desktop's menu is given --user-save-folder: its bare names are files "
           "in $XDG_DATA_HOME/kalvenkuru, by default ~/.local/share/kalvenkuru. A name with a folder in it, such as "
           "/tmp/game or saves/game, always goes where it says, from the folder the game was started from."},
          {"automatic save",
           "The game keeps one save of its own, in the same form as the player's saves: the file automatic-save in "
           "$XDG_STATE_HOME/kalvenkuru, by default ~/.local/state/kalvenkuru. It is written each time a hub is "
           "drawn, and once more when the game is stopped from "
           "outside (Ctrl-C, the terminal or window closed, a hang-up, SIGTERM, the end of input), so that "
           "--continue takes the game up at the last hub with everything carried. A death, Esc in the maze "
           "and quitting from the menu leave it as the last hub wrote it; winning the game removes it; a "
           "new game replaces it at its first hub. It never touches the player's own saves, and a "
           "failure to write it never stops the game: it is told on standard error after the game."},
          {"pictures",
           "The pictures (vansu.pal, vansu.kuv, vansu2.pal and vansu2.kuv) are looked for in the current folder, in "
           "the program's own folder, in the folder the install put them in as seen from the program's folder (for an "
           "install that has moved) and in " +
               std::string(install_folder) +
               ". When they cannot be found the game stops with an error, and after it has ended one line on "
               "standard error says which folders were searched."}}});

    // The two XDG defaults are told here and under Files as well, so a change to either folder has
    // to be made in both places.
    sections.push_back(
        {"Environment",
         {{"KALVENKURU_PICTURES",
           "The form of the pictures in the terminal face, named as for --pictures, which goes before it."},
          {"XDG_DATA_HOME",
           "The folder --user-save-folder keeps the saves under, in kalvenkuru/; when it is not set, or not an "
           "absolute path, ~/.local/share."},
          {"XDG_STATE_HOME",
           "The folder the automatic save is kept under, in kalvenkuru/; when it is not set, or not an absolute "
           "path, ~/.local/state."},
          {"SDL_AUDIODRIVER",
           "The sound system the keypad's tones go to, as SDL names them (pulseaudio, alsa, ...)."}}});

    // main itself returns 1 when the standard streams cannot be prepared or the help or version
    // cannot be written. It returns 2 for a wrong command line, for a save folder that is not
    // named or cannot be made, and for a face asked for by name that cannot play here. Otherwise
    // it passes on what the face's run returns. As examples of the last row, Ctrl-C is signal 2
    // and gives 130, and SIGTERM is signal 15 and gives 143.
    sections.push_back({"Exit status",
                        {{"0", "The game ended: won, lost, quit, or its input ended."},
                         {"1",
                          "The game stopped on a file error, or its text, the help or the version could not be "
                          "written."},
                         {"2", "The command line was wrong, or the face could not start."},
                         {"128+N", "The game was stopped by signal N (the terminal, plain and window faces)."}}});
}

}  // namespace kalvenkuru
