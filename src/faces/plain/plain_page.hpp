// The game's text as the plain face writes it: lines in the order the game
// writes them, each new text once. The page is what the game has written since
// it last cleared the screen; a page drawn again with the same lines writes
// nothing but what changed.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/device.hpp"

namespace kalvenkuru {

class PlainPage {
public:
    // The text hooks of the device, passed on as they come.
    void cleared();
    void located(int row, int column);
    void written(std::string_view utf8, int colour);
    void line_ended();
    // A picture takes the screen: its description is a page of its own.
    void picture(std::string_view description);

    // The text not written yet, for the output as it is: finished lines, and
    // text the game adds to a line already written (the dots of a run).
    std::string take_output();
    // The same just before the game waits for the player; every line written
    // is then ended, except that the prompt of a Wait::Line is left open when
    // `prompt_stays_open` (the player's own terminal ends it when they type).
    std::string take_output_for(Wait wait, bool prompt_stays_open);

private:
    struct Line {
        std::string text;       // UTF-8, with unseen (colour 0) characters as blanks
        int row = 1;            // the screen row it starts on
        int length = 0;         // characters on the screen, seen or not
        bool finished = false;  // its line has ended
        bool handled = false;   // written out, or left out, as it is now
        std::size_t shown = 0;  // bytes of `text` already written out
    };
    struct Cell {
        char32_t character = ' ';
        bool seen = false;
    };
    using Grid = std::array<std::array<Cell, SCREEN_COLUMNS>, SCREEN_ROWS>;

    Line& current_line();
    void end_current_line();
    void write_line_part(std::size_t index, bool forced, std::string& out);
    void put_placed(char32_t character, bool seen);
    std::string block() const;
    void write_block(std::string& out);
    void start_output_line(std::string& out);
    void end_output_line(std::string& out);

    std::vector<Line> lines_;
    std::vector<std::string> previous_;  // the last page's lines, to tell what changed
    bool line_open_ = false;             // the current line takes more text

    // Text written after the cursor was placed, until its line ends.
    enum class Placing { No, OnGrid, OntoLine };
    Placing placing_ = Placing::No;
    std::size_t extended_line_ = 0;
    int row_ = 1;
    int column_ = 1;
    int next_row_ = 1;  // where flowing text starts
    Grid grid_{};
    bool grid_used_ = false;
    std::optional<std::string> block_shown_;     // the placed block as last written
    std::optional<std::string> previous_block_;  // and the last page's

    // The output stream: whether its last line still waits for its end, and
    // which line of the page that is.
    bool output_open_ = false;
    std::optional<std::size_t> open_line_;
    bool last_output_empty_ = true;  // no blank line at the start or twice in a row
    bool after_block_ = false;       // the last thing written was a placed block
};

}  // namespace kalvenkuru
