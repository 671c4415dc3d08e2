// What --help says and what the manual page says: one text, two forms, so
// that they never disagree.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "app/command_line.hpp"

namespace kalvenkuru {

struct HelpEntry {
    std::string term;  // an option, a face or a key; empty for a paragraph
    std::string text;
};

struct HelpSection {
    std::string title;
    std::vector<HelpEntry> entries;
};

// The sections after the usage line. `install_folder` is where an installed
// game keeps its pictures.
std::vector<HelpSection> help_sections(std::string_view install_folder);

// What an option does as the help tells it: a face's option with the faces
// it is for before it, "In the plain face, ..." or "In the plain and window
// faces, ...".
std::string option_help(const Option& option);

std::string help_text(std::string_view install_folder);
// The manual page, section 6, in roff.
std::string manual_page(std::string_view install_folder, std::string_view version);

}  // namespace kalvenkuru
