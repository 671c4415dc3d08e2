// The PC stand-in for a plain-text face: the game's text goes out as lines,
// the player's answers come in as lines. For pipes, scripts and screen readers.
// A stop signal (Ctrl-C, SIGTERM, a hang-up, SIGQUIT) is the end of input at
// once, at a prompt or in a pause of the game's own; so is a reader that has
// gone (a pager quit, `| head`), whether the game writes or waits.
#pragma once

#include <cstddef>
#include <deque>
#include <memory>
#include <optional>
#include <string>

#include "faces/told_page.hpp"
#include "game/play/play.hpp"
#include "pc/device.hpp"
#include "pc/text_streams.hpp"

namespace kalvenkuru {

struct PlainSettings {
    // The player types at a terminal that shows what they type: a prompt is
    // then left open for the answer, and the answer's Enter ends its line.
    bool interactive = false;
    // The game's tones ring the terminal bell.
    bool bell = false;
    // Every page is told whole each time it is drawn, not only what changed.
    bool verbose = false;
};

class PlainDevice : public Device {
public:
    // Reads lines from `input` and writes text to `output` (file descriptors,
    // not owned). Takes the stop requests while it lives; a reader gone
    // away ends the input, it is not the game's death.
    PlainDevice(int input, int output, PlainSettings settings);
    PlainDevice(const PlainDevice&) = delete;
    PlainDevice& operator=(const PlainDevice&) = delete;

    void present(const TextScreen& screen) override;
    KeyEvent next_event() override;
    bool poll_event(KeyEvent& event) override;
    void tone(int frequency, int ticks) override;
    double clock() override;
    void sleep(double seconds) override;
    void set_graphics_mode() override;
    void set_text_mode() override {}
    void present_graphics(const GraphicsScreen&) override {}

    void text_cleared() override { page_.cleared(); }
    void text_located(int row, int column) override { page_.located(row, column); }
    void text_written(std::string_view utf8, int colour) override { page_.written(utf8, colour); }
    void text_line_ended() override { page_.line_ended(); }
    void waiting(Wait wait) override { wait_ = wait; }
    void picture_described(std::string_view utf8) override { page_.picture(utf8); }

    // Writes what is still unwritten, such as the last screen of a game that
    // ends without waiting, and how the game ended: `can_continue` when a
    // game is kept to go on from.
    void finish(const ProgramEnd& end, bool can_continue);

    // The stop request that ended the input (on POSIX the signal's number), or 0.
    int stop_signal() const { return streams_->stop_request(); }

    // The error (an errno) of a write that failed and so ended the game, or 0.
    // A reader that has gone is none: its game ends as at the end of input.
    int write_error() const { return write_error_; }

protected:
    // The sleep itself, after the text so far has gone out.
    virtual void rest(double seconds);

private:
    // One line of input without its line end; nothing at the end of input.
    std::optional<std::string> read_line();
    // The same, after telling the page again for each retelling asked for.
    std::optional<std::string> read_answer();
    bool line_typed_ahead();
    // A stop request came, the reader has gone or the text could not be
    // written: the input is over.
    bool stopped() const;
    void write(const std::string& text);

    std::unique_ptr<TextStreams> streams_;
    PlainSettings settings_;
    ToldPage page_;
    Wait wait_ = Wait::Key;
    std::deque<std::string> complete_;  // lines read but not yet taken
    std::string partial_;               // the start of the next line
    bool input_ended_ = false;
    std::deque<KeyEvent> pending_;     // keys of a line, handed out one per wait
    std::optional<std::string> held_;  // a line typed at a pause, for the next wait
    bool escaped_maze_ = false;        // the last key handed out was Esc, in the maze
    int write_error_ = 0;
};

}  // namespace kalvenkuru
