// What the terminal itself says it can show, asked once at start-up: whether
// it draws sixels (its primary device attributes), kitty images (a graphics
// query), and colours given directly (an SGR setting read back). The device
// attributes go last: every terminal answers them, so once their answer is
// in, any other answer has come before it.
#pragma once

#include <string>
#include <string_view>

namespace kalvenkuru {

struct TerminalAnswers {
    bool answered = false;       // the device attributes came back
    bool sixels = false;         // attribute 4 among them
    bool kitty_images = false;   // the graphics query was answered OK
    bool colour_read = false;    // the SGR setting was read back
    bool direct_colour = false;  // ... and kept its colour given in RGB
    bool palette_256 = false;    // ... or made it one of 256 colours
    friend bool operator==(const TerminalAnswers&, const TerminalAnswers&) = default;
};

// What to ask: all three questions, or (`images` false, behind a multiplexer
// that would take an image query for one of its own commands) only colours
// and attributes.
std::string terminal_queries(bool images);

// Reads the answers out of what the terminal has sent back so far.
TerminalAnswers parse_answers(std::string_view bytes);

// Asks the terminal on `out_fd` and reads from `in_fd` until the device
// attributes come back or `timeout_ms` has gone by. Everything read is left in
// `received` (answers and any keys typed meanwhile) for the key decoder, which
// swallows the answers and keeps the keys.
TerminalAnswers probe_terminal(int in_fd, int out_fd, bool images, int timeout_ms, std::string& received);

// Inside tmux the answers are tmux's own; what its client, the player's
// terminal, can show is in the client's features (tmux's client_termfeatures,
// a list such as "256,RGB,title"): tmux passes colours given in RGB on when
// the client has RGB, and maps them to 256 colours itself otherwise. (Sixels
// it passes only when it draws them itself, and then says so in its own
// device attributes.) The answers with the client's RGB added.
TerminalAnswers with_client_features(TerminalAnswers answers, std::string_view features);

// The client's features as tmux tells them, asked by running `tmux
// display-message`; empty when tmux does not answer within `timeout_ms`.
std::string tmux_client_features(int timeout_ms);

}  // namespace kalvenkuru
