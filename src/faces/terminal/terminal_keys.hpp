// What the terminal's bytes become on the PC keyboard the game expects: typed
// characters as code-page-437 codes, the other keys as PC scan codes. The
// bytes are decoded here rather than by the terminal description, because
// terminals send cursor keys in more than one form whatever they claim, and
// because everything else a terminal may send (mouse reports, focus events,
// paste markers, answers to queries) must be swallowed whole, not typed.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "pc/device.hpp"

namespace kalvenkuru {

class KeyDecoder {
public:
    // Decodes bytes as they came from the terminal (UTF-8 text and escape
    // sequences, split anywhere), adding the keys they complete to `keys`.
    void feed(std::string_view bytes, std::vector<KeyEvent>& keys);

    // Whether bytes are held that may be the start of a longer sequence: an Esc
    // alone, half a character, a sequence not yet ended.
    bool pending() const { return state_ != State::Ground; }

    // Nothing more came within the delay: an Esc held alone is the Esc key, an
    // Esc before one character is Alt with that key, and anything unfinished
    // is dropped.
    void settle(std::vector<KeyEvent>& keys);

private:
    enum class State {
        Ground,
        Utf8,           // inside a multi-byte character
        Escape,         // after Esc
        Intermediate,   // after Esc and a byte of 0x20-0x2F (character set choices and the like)
        Csi,            // after Esc [
        LinuxFunction,  // after Esc [ [ (the Linux console's F1-F5)
        Ss3,            // after Esc O
        String,         // OSC, DCS, APC, PM or SOS: up to BEL or Esc backslash
        StringEscape,   // an Esc inside a string
        Mouse,          // the three bytes of an old-style mouse report
    };

    void ground(std::uint8_t byte, std::vector<KeyEvent>& keys);
    void escape(std::uint8_t byte, std::vector<KeyEvent>& keys);
    void csi(std::uint8_t byte, std::vector<KeyEvent>& keys);
    void ss3(std::uint8_t byte, std::vector<KeyEvent>& keys);
    void utf8(std::uint8_t byte, std::vector<KeyEvent>& keys);
    void finish_csi(std::uint8_t final, std::vector<KeyEvent>& keys);
    void typed(char32_t character, std::vector<KeyEvent>& keys);
    void begin_escape();

    State state_ = State::Ground;
    bool alt_ = false;        // the sequence came after a second Esc: Alt was held
    char32_t character_ = 0;  // the character being decoded
    int continuation_ = 0;    // its continuation bytes still to come
    char32_t least_ = 0;      // the smallest code point its length may carry
    std::string parameters_;  // of a CSI or SS3 sequence, kept only while short
    bool overlong_ = false;   // the sequence outgrew what is kept of it
    int mouse_bytes_ = 0;
    std::size_t swallowed_ = 0;    // bytes of a string so far
    std::uint8_t introducer_ = 0;  // the byte after Esc that began a sequence
};

}  // namespace kalvenkuru
