#include "faces/terminal/terminal_keys.hpp"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace kalvenkuru {

// Keys in the failure messages as C 107 (a character) or E 72 (a scan code).
void PrintTo(const KeyEvent& key, std::ostream* out) {
    static constexpr const char* KINDS[] = {"C", "E", "none", "end"};
    *out << KINDS[static_cast<int>(key.kind)] << " " << int(key.code);
}

namespace {

KeyEvent C(int code) { return KeyEvent::character(static_cast<std::uint8_t>(code)); }
KeyEvent E(int code) { return KeyEvent::extended(static_cast<std::uint8_t>(code)); }
const KeyEvent NONE = KeyEvent::no_character();

// Decodes bytes sent in one write, then the pause that settles an Esc.
std::vector<KeyEvent> decode(std::string_view bytes) {
    KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    decoder.feed(bytes, keys);
    decoder.settle(keys);
    return keys;
}

struct Case {
    const char* what;
    std::string bytes;
    std::vector<KeyEvent> keys;
};

void check(const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        EXPECT_EQ(decode(c.bytes), c.keys) << c.what;
        // Split anywhere across reads, the bytes mean the same.
        for (std::size_t cut = 1; cut < c.bytes.size(); ++cut) {
            KeyDecoder decoder;
            std::vector<KeyEvent> keys;
            decoder.feed(std::string_view(c.bytes).substr(0, cut), keys);
            decoder.feed(std::string_view(c.bytes).substr(cut), keys);
            decoder.settle(keys);
            EXPECT_EQ(keys, c.keys) << c.what << ", cut after " << cut;
        }
    }
}

TEST(KeyDecoder, TypedCharactersBecomeCodePageCodes) {
    check({
        {"a letter", "k", {C('k')}},
        {"ä", "ä", {C(0x84)}},
        {"Ö", "Ö", {C(0x99)}},
        {"middle dot", "·", {C(0xFA)}},
        {"a pasted word", "käsi", {C('k'), C(0x84), C('s'), C('i')}},
        {"no code-page form", "€y", {C('y')}},
        {"beyond the plane", "😀y", {C('y')}},
        // Symbols that share their code with a control key type nothing.
        {"← is not Esc", "←", {}},
        {"♪ is not Enter", "♪", {}},
        {"◘ is not Backspace", "◘", {}},
        {"☺ is not Ctrl+A", "☺", {}},
        {"⌂ is not Delete", "⌂", {}},
        {"a C1 control", "\xC2\x85y", {C('y')}},
        {"an overlong Esc", "\xC0\x9B", {}},
        {"a stray continuation", "\x80x", {C('x')}},
        {"a cut character", "\xC3x", {C('x')}},
        {"a surrogate", "\xED\xA0\x80z", {C('z')}},
    });
}

TEST(KeyDecoder, RealControlKeysGiveTheirCodes) {
    check({
        {"Enter as CR", "\r", {C(13)}},
        {"Enter as LF", "\n", {C(13)}},
        {"Backspace as DEL", "\x7F", {C(8)}},
        {"Backspace as BS", "\b", {C(8)}},
        {"Tab", "\t", {C(9)}},
        {"Ctrl+A", "\x01", {C(1)}},
        {"Ctrl+Z", "\x1A", {C(26)}},
        {"Ctrl+@", std::string(1, '\0'), {E(0x03)}},
        {"Esc alone, once the pause has passed", "\x1B", {C(27)}},
    });
}

TEST(KeyDecoder, AltWithAKeyTypesNothing) {
    check({
        {"Alt+a",
         "\x1B"
         "a",
         {E(0x1E)}},
        {"Alt+K", "\x1BK", {E(0x25)}},
        {"Alt+m", "\x1Bm", {E(0x32)}},
        {"Alt+1",
         "\x1B"
         "1",
         {E(0x78)}},
        {"Alt+0",
         "\x1B"
         "0",
         {E(0x81)}},
        {"Alt+O (also the start of SS3)", "\x1BO", {E(0x18)}},
        {"Alt+P (also the start of DCS)", "\x1BP", {E(0x19)}},
        {"Alt+[", "\x1B[", {NONE}},
        {"Alt+ä", "\x1Bä", {NONE}},
        {"Alt+Enter", "\x1B\r", {E(0x1C)}},
        {"Alt+Backspace", "\x1B\x7F", {E(0x0E)}},
        {"Alt+Space", "\x1B ", {NONE}},
        {"Esc pressed twice", "\x1B\x1B", {C(27), C(27)}},
    });
}

TEST(KeyDecoder, CursorKeysInEveryForm) {
    check({
        {"Up, CSI", "\x1B[A", {E(0x48)}},
        {"Down, CSI", "\x1B[B", {E(0x50)}},
        {"Right, CSI", "\x1B[C", {E(0x4D)}},
        {"Left, CSI", "\x1B[D", {E(0x4B)}},
        {"Up, SS3", "\x1BOA", {E(0x48)}},
        {"Left, SS3", "\x1BOD", {E(0x4B)}},
        {"Home, CSI H", "\x1B[H", {E(0x47)}},
        {"End, SS3 F", "\x1BOF", {E(0x4F)}},
        {"Home, CSI 1~", "\x1B[1~", {E(0x47)}},
        {"Home, CSI 7~", "\x1B[7~", {E(0x47)}},
        {"End, CSI 4~", "\x1B[4~", {E(0x4F)}},
        {"End, CSI 8~", "\x1B[8~", {E(0x4F)}},
        {"Insert", "\x1B[2~", {E(0x52)}},
        {"Delete", "\x1B[3~", {E(0x53)}},
        {"Page Up", "\x1B[5~", {E(0x49)}},
        {"Page Down", "\x1B[6~", {E(0x51)}},
        {"keypad 5", "\x1B[E", {E(0x4C)}},
        {"Shift+Tab", "\x1B[Z", {E(0x0F)}},
        {"Shift+Up is Up", "\x1B[1;2A", {E(0x48)}},
        {"Alt+Right", "\x1B[1;3C", {E(0x9D)}},
        {"Ctrl+Left", "\x1B[1;5D", {E(0x73)}},
        {"Ctrl+Alt: Ctrl wins", "\x1B[1;7H", {E(0x77)}},
        {"Ctrl+Delete", "\x1B[3;5~", {E(0x93)}},
        {"Alt+Page Down", "\x1B[6;3~", {E(0xA1)}},
        {"Alt+Up as Esc before the key", "\x1B\x1B[A", {E(0x98)}},
        {"Ctrl+Up, SS3 with a modifier", "\x1BO5A", {E(0x8D)}},
        {"rxvt Shift+Up", "\x1B[a", {E(0x48)}},
        {"rxvt Ctrl+Left", "\x1BOd", {E(0x73)}},
        {"rxvt Ctrl+Home", "\x1B[7^", {E(0x77)}},
        {"arrows in a row", "\x1B[B\x1BOB\x1B[A", {E(0x50), E(0x50), E(0x48)}},
    });
}

TEST(KeyDecoder, FunctionKeysInEveryForm) {
    check({
        {"F1, SS3", "\x1BOP", {E(0x3B)}},
        {"F4, SS3", "\x1BOS", {E(0x3E)}},
        {"F1, CSI ~", "\x1B[11~", {E(0x3B)}},
        {"F5", "\x1B[15~", {E(0x3F)}},
        {"F6", "\x1B[17~", {E(0x40)}},
        {"F10", "\x1B[21~", {E(0x44)}},
        {"F11", "\x1B[23~", {E(0x85)}},
        {"F12", "\x1B[24~", {E(0x86)}},
        {"F1, Linux console", "\x1B[[A", {E(0x3B)}},
        {"F5, Linux console", "\x1B[[E", {E(0x3F)}},
        {"Shift+F1", "\x1B[1;2P", {E(0x54)}},
        {"Ctrl+F2", "\x1B[1;5Q", {E(0x5F)}},
        {"Alt+F12", "\x1B[24;3~", {E(0x8C)}},
        {"Shift+F12", "\x1B[24;2~", {E(0x88)}},
        {"Ctrl+F1 with SS3 modifier", "\x1BO5P", {E(0x5E)}},
    });
}

TEST(KeyDecoder, KeypadInApplicationModeGivesWhatItShows) {
    check({
        {"keypad digits", "\x1BOp\x1BOq\x1BOy", {C('0'), C('1'), C('9')}},
        {"keypad Enter", "\x1BOM", {C(13)}},
        {"keypad operators", "\x1BOj\x1BOk\x1BOm\x1BOo\x1BOn", {C('*'), C('+'), C('-'), C('/'), C('.')}},
    });
}

TEST(KeyDecoder, KeysReportedWithModifiersOnRequest) {
    check({
        {"Ctrl+a", "\x1B[27;5;97~", {C(1)}},
        {"Alt+x", "\x1B[27;3;120~", {E(0x2D)}},
        {"Shift+a", "\x1B[27;2;65~", {C('A')}},
        {"Ctrl+Enter", "\x1B[27;5;13~", {C(13)}},
    });
}

TEST(KeyDecoder, WhatNoKeySendsIsSwallowedWhole) {
    check({
        {"old mouse report", "\x1B[M !!k", {C('k')}},
        {"mouse report with bytes past ASCII", "\x1B[M\xE0\xFF\xFFk", {C('k')}},
        {"SGR mouse report", "\x1B[<0;12;5Mk", {C('k')}},
        {"SGR mouse release", "\x1B[<0;12;5mk", {C('k')}},
        {"focus in and out", "\x1B[I\x1B[Ok", {C('k')}},
        {"bracketed paste", "\x1B[200~ab\x1B[201~", {C('a'), C('b')}},
        {"OSC ended by BEL", "\x1B]11;rgb:0000/0000/0000\x07k", {C('k')}},
        {"OSC ended by ST", "\x1B]10;rgb:ffff/ffff/ffff\x1B\\k", {C('k')}},
        {"device attributes",
         "\x1B[?62;22c"
         "k",
         {C('k')}},
        {"secondary attributes", "\x1B[>41;354;0ck", {C('k')}},
        {"cursor position report", "\x1B[25;80Rk", {C('k')}},
        {"mode report", "\x1B[?2026;2$yk", {C('k')}},
        {"DCS answer", "\x1BP1$r0m\x1B\\k", {C('k')}},
        {"APC answer", "\x1B_Gi=1;OK\x1B\\k", {C('k')}},
        {"PM string", "\x1B^private\x1B\\k", {C('k')}},
        {"character set choice", "\x1B(Bk", {C('k')}},
        {"unknown CSI", "\x1B[99;99zk", {C('k')}},
        {"unknown SS3", "\x1BO~k", {C('k')}},
        {"unknown tilde key", "\x1B[99~k", {C('k')}},
        {"overlong parameters", "\x1B[" + std::string(100, '1') + "~k", {C('k')}},
        {"an Esc cuts a sequence short", "\x1B[1;\x1B[A", {E(0x48)}},
        {"an Esc that ends a string begins a key", "\x1B]0;x\x1B[B", {E(0x50)}},
        {"a cut CSI", "\x1B[1;5", {}},
    });
}

TEST(KeyDecoder, HoldsWhatMayStillContinue) {
    KeyDecoder decoder;
    std::vector<KeyEvent> keys;
    decoder.feed("\x1B", keys);
    EXPECT_TRUE(decoder.pending());
    EXPECT_TRUE(keys.empty());
    decoder.feed("[", keys);
    EXPECT_TRUE(decoder.pending());
    decoder.feed("D", keys);
    EXPECT_FALSE(decoder.pending());
    EXPECT_EQ(keys, std::vector<KeyEvent>{E(0x4B)});
    decoder.feed("\xC3", keys);
    EXPECT_TRUE(decoder.pending());
    decoder.feed("\xA4", keys);
    EXPECT_EQ(keys.back(), C(0x84));
    EXPECT_FALSE(decoder.pending());
}

}  // namespace
}  // namespace kalvenkuru
