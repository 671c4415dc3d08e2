// Code page 437, the character set of the PC text screen, and its Unicode forms.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace kalvenkuru {

// The Unicode character a code-page-437 code is drawn as. Code 0 is a blank.
char32_t cp437_to_unicode(std::uint8_t code);

// The code-page-437 code of a Unicode character, if the code page has one.
std::optional<std::uint8_t> unicode_to_cp437(char32_t character);

// UTF-8 text to code-page-437 codes; characters the code page lacks are left out.
std::string utf8_to_cp437(std::string_view utf8);

// Code-page-437 codes to UTF-8 text.
std::string cp437_to_utf8(std::string_view codes);

// Appends the UTF-8 form of one character.
void append_utf8(std::string& out, char32_t character);

// Decodes the next UTF-8 character of text from position pos (advanced past it);
// a malformed byte decodes as U+FFFD.
char32_t next_utf8(std::string_view text, std::size_t& pos);

}  // namespace kalvenkuru
