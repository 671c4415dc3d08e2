#include "faces/terminal/terminal_type.hpp"

#include <unistd.h>

#include <cstdlib>

// The terminal description is read on its own, before curses takes the
// terminal: term.h's capability macros stay in this file.
#include "faces/terminal/curses.hpp"
#if __has_include(<ncursesw/term.h>)
#include <ncursesw/term.h>
#else
#include <term.h>
#endif

namespace kalvenkuru {

std::string terminal_type_unfit() {
    const char* term = std::getenv("TERM");
    if (term == nullptr || *term == '\0') return "TERM is not set, so the terminal's type is unknown";
    const std::string type = term;
    int error = 0;
    if (setupterm(nullptr, STDOUT_FILENO, &error) != OK) return "unknown terminal type \"" + type + "\"";
    const char* cup = tigetstr("cup");
    const bool places_cursor = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup != '\0';
    del_curterm(cur_term);
    if (!places_cursor) return "the terminal of type \"" + type + "\" cannot place the cursor";
    return {};
}

}  // namespace kalvenkuru
