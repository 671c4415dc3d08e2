// The game's text is UTF-8, and what carries it out of the game goes through
// the C library's locale (curses to the terminal, SDL to the desktop's window
// title): take the user's locale if it is a UTF-8 one, or else a UTF-8 locale
// the system has, so that the letters come out right.
#pragma once

#include <clocale>
#include <string_view>

namespace kalvenkuru {

// True for the names C libraries give the UTF-8 code set ("UTF-8", "utf8", ...).
bool is_utf8_codeset(std::string_view codeset);

// Sets the locale's `category` (LC_ALL, or LC_CTYPE alone) from the
// environment and, if its code set is not UTF-8, switches it to C.UTF-8 or
// en_US.UTF-8. Returns false if no UTF-8 locale exists.
bool use_utf8_locale(int category = LC_ALL);

}  // namespace kalvenkuru
