// The help's words for Windows: no terminal face, files in the user's
// application-data folders, Ctrl+C's status.
#include "app/system_help.hpp"

namespace kalvenkuru {

// The Windows table has no terminal face, so there are no keys to tell. The function must still be
// here, because help_sections calls it on every system and the program would not link without it.
void add_terminal_keys_help(std::vector<HelpSection>&) {}

// The install folder goes unnamed and unused, since the text on pictures speaks only of the
// program's own folder.
void add_system_help(std::vector<HelpSection>& sections, std::string_view) {
    // Each doubled backslash is one in --help; for a manual page, roff() would turn that one into
    // \e.
    sections.push_back(
        {"Files",
         {{"saves",
           "A game is saved to the file named when saving and loaded from it. A bare name (one without a folder in "
           "it) is a file in %APPDATA%\\kalvenkuru, made at the first save, or in DIR with --save-folder DIR. A name "
           "with a folder in it, such as C:\\games\\game or saves\\game, always goes where it says, from the folder "
           "the game was started from. Finnish letters work in names; Windows's device names (CON, NUL, COM1, ...) "
           "are refused."},
          {"automatic save",
           "The game keeps one save of its own, in the same form as the player's saves: the file automatic-save in "
           "%LOCALAPPDATA%\\kalvenkuru. It is written each time a hub is drawn, and once more when the game is "
           "stopped from outside (Ctrl+C, Ctrl+Break, the console or window closed, logging off, the end of input), "
           "so that --continue takes the game up at the last hub with everything carried. A death, Esc in the "
           "maze and quitting from the menu leave it as the last hub wrote it; winning the game removes it; a "
           "new game replaces it at its first hub. It never touches the player's own saves, and a failure to "
           "write it never stops the game."},
          {"pictures",
           "The pictures (vansu.pal, vansu.kuv, vansu2.pal and vansu2.kuv) are looked for in the program's own "
           "folder, where the zip puts them."}}});

    // These folders are also named under Files, so the two sections have to change together.
    sections.push_back(
        {"Environment",
         {{"APPDATA", "The folder the saves are kept under, in kalvenkuru\\."},
          {"LOCALAPPDATA", "The folder the automatic save is kept under, in kalvenkuru\\."},
          {"SDL_AUDIODRIVER",
           "The sound system the keypad's tones go to, as SDL names them (wasapi, directsound, ...)."}}});

    // Statuses 1 and 2 are also main's own, for failures before a face starts. Windows gives the
    // last one to a program ended by Ctrl+C; read as a signed 32-bit number, as cmd shows it, it
    // is -1073741510.
    sections.push_back(
        {"Exit status",
         {{"0", "The game ended: won, lost, quit, or its input ended."},
          {"1", "The game stopped on a file error, or its text, the help or the version could not be written."},
          {"2", "The command line was wrong, or the face could not start."},
          {"0xC000013A", "The game was stopped from outside (Ctrl+C, Ctrl+Break, the console closed, logging off)."}}});
}

}  // namespace kalvenkuru
