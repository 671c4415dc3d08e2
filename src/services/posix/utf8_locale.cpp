/*
 * Finds a UTF-8 locale by setting candidates one after another, the environment's first, and
 * asking the C library which code set each one brought.
 */
#include "services/posix/utf8_locale.hpp"

#include <langinfo.h>

#include <clocale>

namespace kalvenkuru {

bool is_utf8_codeset(std::string_view codeset) {
    std::string_view rest = codeset;
    auto take = [&rest](char lower) {
        if (rest.empty()) return false;
        char c = rest.front();
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
        if (c != lower) return false;
        rest.remove_prefix(1);
        return true;
    };
    // Folding only ASCII letters keeps the test independent of the locale being chosen. "UTF-8"
    // and "utf8" both leave "8", while "UTF-16" leaves "16" and fails.
    if (!take('u') || !take('t') || !take('f')) return false;
    if (!rest.empty() && rest.front() == '-') rest.remove_prefix(1);
    return rest == "8";
}

bool use_utf8_locale(int category) {
    if (std::setlocale(category, "") && is_utf8_codeset(nl_langinfo(CODESET))) return true;
    for (const char* name : {"C.UTF-8", "C.utf8", "en_US.UTF-8", "en_US.utf8"}) {
        if (std::setlocale(category, name) && is_utf8_codeset(nl_langinfo(CODESET))) return true;
    }
    return false;
}

}  // namespace kalvenkuru
