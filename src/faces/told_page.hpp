// The game's text as it is told to a listener, by the plain face and by the
// page's reader alike: lines in the order the game writes them, each new text
// once. The page is what the game has written since
// it last cleared the screen. A page drawn again at once (after an answer)
// tells only what changed and its prompt; a page that asks, come back to
// later, tells its heading, its choices and what changed, not its
// description, while a page shown for its own sake is told whole again. Placed text is
// told in words where the eye would read it as a picture: the maze's window
// as the ways open, the keypad as its keys, a key lit as the key.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "faces/placed_text.hpp"
#include "pc/device.hpp"

namespace kalvenkuru {

class ToldPage {
public:
    // `verbose`: every page is told whole each time it is drawn. `maze_keys`:
    // how to move, told on entering the maze.
    explicit ToldPage(bool verbose = false, std::string_view maze_keys = MAZE_KEYS)
        : verbose_(verbose), maze_keys_(maze_keys) {}
    void set_verbose(bool verbose) { verbose_ = verbose; }

    // The text hooks of the device, passed on as they come.
    void cleared();
    void located(int row, int column);
    void written(std::string_view utf8, int colour);
    void line_ended();
    // A picture takes the screen: its description is a page of its own.
    void picture(std::string_view description);

    // The text not written yet, for the output as it is: finished lines, and
    // text the game adds to a line already written (the dots of a run). For
    // the game's own pauses; before a wait, take_output_for.
    std::string take_output();
    // The same just before the game waits for the player; every line written
    // is then ended, except that the prompt of a Wait::Line is left open when
    // `prompt_stays_open` (the player's own terminal ends it when they type).
    // The cues of the wait come with it: Enter at a page shown until a key,
    // the maze's ways, the keypad's question.
    std::string take_output_for(Wait wait, bool prompt_stays_open);
    // What is left when the game has ended, every line ended.
    std::string take_rest();

    // The whole page as it stands, told again on request.
    std::string retold() const;

    // The page is the maze's window.
    bool in_maze() const { return maze_window(grid_).has_value(); }

private:
    struct Line {
        std::string text;       // UTF-8, with unseen (colour 0) characters as blanks
        int row = 1;            // the screen row it starts on
        int length = 0;         // characters on the screen, seen or not
        bool finished = false;  // its line has ended
        bool handled = false;   // written out, or left out, as it is now
        std::size_t shown = 0;  // bytes of `text` already written out
    };

    Line& current_line();
    void end_current_line();
    void write_line_part(std::size_t index, bool forced, std::string& out);
    bool told_before(std::size_t index) const;
    bool kept_on_return(std::size_t index) const;
    std::string page_key() const;
    void put_placed(char32_t character, bool seen, int colour);
    void write_block(std::string& out);
    void write_words(std::string_view words, std::string& out);
    void write_cues(Wait wait, std::string& out);
    void start_output_line(std::string& out);
    void end_output_line(std::string& out);

    bool verbose_;
    std::string_view maze_keys_;
    std::vector<Line> lines_;
    std::vector<std::string> previous_;  // the last page's lines, to tell what changed
    std::string previous_key_;           // and its first line
    // The lines of each page told before, by its first line.
    std::map<std::string, std::vector<std::string>, std::less<>> pages_told_;
    bool line_open_ = false;  // the current line takes more text

    // Text written after the cursor was placed, until its line ends.
    enum class Placing { No, OnGrid, OntoLine };
    Placing placing_ = Placing::No;
    std::size_t extended_line_ = 0;
    int row_ = 1;
    int column_ = 1;
    int next_row_ = 1;  // where flowing text starts
    PlacedGrid grid_{};
    bool grid_used_ = false;
    bool grid_drawn_ = false;                    // placed text was written since the last wait
    std::optional<std::string> block_shown_;     // the placed block as last written
    std::optional<std::string> previous_block_;  // and the last page's
    std::string lit_;                            // keys lit (a digit in red), not told yet
    std::optional<MazeWindow> maze_told_;        // the maze's window as last told
    bool keypad_told_ = false;
    bool enter_told_ = false;  // this page's Enter cue
    bool asking_ = false;      // this page has a prompt

    // The output stream: whether its last line still waits for its end, and
    // which line of the page that is.
    bool output_open_ = false;
    std::optional<std::size_t> open_line_;
    bool last_output_empty_ = true;  // no blank line at the start or twice in a row
    bool after_block_ = false;       // the last thing written was a placed block
};

}  // namespace kalvenkuru
