/*
 * Builds the help once as a list of sections and renders that list in two forms, plain text for
 * the terminal and roff for the manual page. The sections come from the tables of faces and
 * options, from fixed text here and from the functions each system defines for itself. Both forms
 * print them in the order they were added. An entry with an empty term is a paragraph in either
 * form. Only the plain text breaks its own lines; the manual page leaves that to roff.
 */
#include "app/help.hpp"

#include "app/command_line.hpp"
#include "app/system_help.hpp"

namespace kalvenkuru {
namespace {

constexpr std::string_view USAGE = "kalvenkuru [OPTION]...";
constexpr std::string_view SUMMARY = "escape from the hospital, floor by floor";
// The last column a filled line may reach. Width is counted in bytes, so a letter such as ö, two
// bytes in UTF-8, counts as two and its line may break early.
constexpr std::size_t HELP_WIDTH = 79;
// The column where an entry's text starts. A term of up to 12 bytes fits before it, with two
// blanks on either side.
constexpr std::size_t TERM_WIDTH = 16;

// Words filled into lines of `width`, each line after the first starting
// with `indent` blanks.
std::string filled(std::string_view text, std::size_t first_column, std::size_t indent) {
    std::string out;
    // The caller has already written this many columns of the first line, so they count against
    // the width.
    std::size_t column = first_column;
    std::size_t pos = 0;
    bool first_word = true;
    while (pos < text.size()) {
        // Only blanks part words, and a run of them becomes one blank or a line break.
        const std::size_t start = text.find_first_not_of(' ', pos);
        if (start == std::string_view::npos) break;
        // For the last word find gives npos, the largest value, and min turns it into the end of
        // the text.
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        // The 1 is the blank before the word. From column 70 a word of 8 ends at 79 and stays,
        // while one of 9 goes to the next line. The first word is never moved, and a word too long
        // for a line is written whole past the width.
        if (!first_word && column + 1 + word.size() > HELP_WIDTH) {
            out += '\n';
            out.append(indent, ' ');
            column = indent;
        } else if (!first_word) {
            out += ' ';
            ++column;
        }
        out += word;
        column += word.size();
        first_word = false;
        pos = end;
    }
    return out;
}

// Makes text print as it stands in roff, where a backslash starts an escape and a bare hyphen may
// be set as a typographic one, which would spoil options copied from the page. Only the start is
// guarded against being read as a request, so the text has to be a single line.
std::string roff(std::string_view text) {
    std::string out;
    for (char c : text) {
        if (c == '\\') {
            out += "\\e";
        } else if (c == '-') {
            out += "\\-";
        } else {
            out += c;
        }
    }
    // A line that starts with a period or an apostrophe is a request to roff. The \& has no width
    // and only moves that character from the line's start.
    if (!out.empty() && (out.front() == '.' || out.front() == '\'')) out.insert(0, "\\&");
    return out;
}

}  // namespace

std::string option_help(const Option& option) {
    if (option.faces.empty()) return std::string(option.help);
    std::string faces_named;
    for (std::size_t i = 0; i < option.faces.size(); ++i) {
        // A comma goes before each name but the last, which gets "and": three faces read "a, b and
        // c", two read "a and b".
        if (i > 0) faces_named += i + 1 < option.faces.size() ? ", " : " and ";
        faces_named += option.faces[i];
    }
    return "In the " + faces_named + (option.faces.size() > 1 ? " faces, " : " face, ") + std::string(option.help);
}

// Builds a new list at each call. The order of the push_back calls and of the two system functions
// is the order the reader sees.
std::vector<HelpSection> help_sections(std::string_view install_folder) {
    std::vector<HelpSection> sections;
    sections.push_back(
        {"Description",
         {{"",
           "Kalvenkuru is a Finnish text adventure. You are locked in a psychiatric hospital and escape floor by "
           "floor, typing your answers at the prompts: items, puzzles, an elevator keypad, a hidden maze, a dragon, "
           "a time machine and two endings. Answers are lower-case Finnish words in their base form; the command o "
           "shows the game's own help. Without options the game starts in the face that suits where it runs."}}});

    HelpSection options_section{"Options", {}};
    // The faces' options come from the table of faces, so a face left out of the build is left out
    // of the help too.
    for (const Face& face : faces())
        options_section.entries.push_back(
            {std::string(face.option), "Play in the " + std::string(face.name) + " face (see Faces)."});
    for (const Option& option : options()) {
        // Gives forms such as "--seed N", or the short name, a comma and the long name when there
        // is a short one.
        std::string term = option.short_name.empty() ? std::string(option.name)
                                                     : std::string(option.short_name) + ", " + std::string(option.name);
        if (!option.argument.empty()) term += " " + std::string(option.argument);
        options_section.entries.push_back({term, option_help(option)});
    }
    options_section.entries.push_back(
        {"", "-- ends the options. A value goes after its option or after =, as in --seed 42 or --seed=42."});
    sections.push_back(options_section);

    HelpSection faces_section{"Faces", {}};
    for (const Face& face : faces()) faces_section.entries.push_back({std::string(face.name), std::string(face.help)});
    faces_section.entries.push_back(
        {"",
         "The plain face writes each text the game writes once, in order, as UTF-8 lines with no colours and no "
         "cursor movement, for reading aloud. A page the game draws again at once writes only the lines that "
         "changed and its prompt; a page come back to later writes its heading, its choices and what changed, "
         "not its description (uudelleen tells the page again in full; --verbose tells every page whole each "
         "time). The underlines of headings are left out and text the game draws in black is never written. A "
         "picture is one line saying what it shows, and a page that waits for a key says that Enter goes on. "
         "The elevator keypad is told once as its keys row by row, and each digit pressed is told alone; in the "
         "tunnel maze each move tells the ways open next to you (Vapaana: ylös, alas.), or Samoin. when they "
         "are the same as before, and a move into a wall says Seinä. The last line tells how the game ended and how to "
         "go on from it."});
    sections.push_back(faces_section);

    // May add nothing: on Windows, the plain face's keys follow Faces directly.
    add_terminal_keys_help(sections);

    sections.push_back(
        {"Keys in the plain face",
         {{"prompts", "A prompt reads one line: the answer."},
          {"pauses",
           "A pause reads one line. An empty line only ends the pause; a line with text ends it and is the "
           "answer to the next prompt, so nothing has to be typed twice."},
          {"pages",
           "A page that waits for a key (the help, the story, a picture) reads one line; an empty line is "
           "Enter."},
          {"keypad", "The digits typed as one line, such as 1234, or a few at a time."},
          {"maze",
           "Moves typed as letters or words, as many as wanted on one line: u, d, l and r, or up, down, left "
           "and right (also ylös, alas, vasen, vasemmalle, oikea and oikealle), or the arrow keys; a word of the "
           "letters u, d, l and r is that many "
           "moves, such as ddrr. esc gives up. Blanks or commas separate words; moves left over when the "
           "maze ends go on to what the game asks next."},
          {"uudelleen", "Tells the page again in full, at any prompt or wait; the game does not see it."},
          {"end of input", "Ends the game cleanly; the game is kept for --continue."}}});

    add_system_help(sections, install_folder);
    return sections;
}

std::string help_text(std::string_view install_folder) {
    std::string out = "Usage: " + std::string(USAGE) + "\nKalvenkuru: " + std::string(SUMMARY) + ".\n";
    for (const HelpSection& section : help_sections(install_folder)) {
        // The line break before the title leaves an empty line above each section.
        out += "\n" + section.title + ":\n";
        for (const HelpEntry& entry : section.entries) {
            if (entry.term.empty()) {
                out += "  " + filled(entry.text, 2, 2) + "\n";
                continue;
            }
            std::string line = "  " + entry.term;
            // "automatic save" needs 2 + 14 + 2 = 18 columns, more than 16, so it gets a line of
            // its own and its text starts on the next one.
            if (line.size() + 2 > TERM_WIDTH) {
                out += line + "\n";
                // The term is already written, so the line becomes blanks alone, up to the text's
                // column.
                line.assign(TERM_WIDTH, ' ');
            } else {
                line.resize(TERM_WIDTH, ' ');
            }
            out += line + filled(entry.text, TERM_WIDTH, TERM_WIDTH) + "\n";
        }
    }
    return out;
}

std::string manual_page(std::string_view install_folder, std::string_view version) {
    std::string out = ".TH KALVENKURU 6 \"\" \"kalvenkuru " + roff(version) + "\" \"Games\"\n";
    out += ".SH NAME\nkalvenkuru \\- " + roff(SUMMARY) + "\n";
    // The font escapes here are meant for roff, so this line must not pass through roff(), which
    // would print them as text.
    out += ".SH SYNOPSIS\n.B kalvenkuru\n[\\fIOPTION\\fR]...\n";
    for (const HelpSection& section : help_sections(install_folder)) {
        std::string title = section.title;
        // Only ASCII letters are raised; the bytes of any other letter stay as they are.
        for (char& c : title) {
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        }
        out += ".SH " + roff(title) + "\n";
        for (const HelpEntry& entry : section.entries) {
            if (entry.term.empty()) {
                out += ".PP\n" + roff(entry.text) + "\n";
            } else {
                // .TP takes the next line as the tag and indents what follows, so the term must be
                // one line and come before its text.
                out += ".TP\n.B " + roff(entry.term) + "\n" + roff(entry.text) + "\n";
            }
        }
    }
    return out;
}

}  // namespace kalvenkuru
