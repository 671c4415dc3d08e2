#include "faces/told_page.hpp"

#include <algorithm>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr char32_t HALF_BLOCK = U'▀';

int rows_of(int length) { return std::max(1, (length + SCREEN_COLUMNS - 1) / SCREEN_COLUMNS); }

std::size_t trimmed_size(std::string_view text) {
    const std::size_t last = text.find_last_not_of(' ');
    return last == std::string_view::npos ? 0 : last + 1;
}

// A heading's underline: nothing but ▀ and blanks. It is left out.
bool is_underline(std::string_view text) {
    bool any = false;
    for (std::size_t pos = 0; pos < text.size();) {
        const char32_t c = next_utf8(text, pos);
        if (c == HALF_BLOCK) {
            any = true;
        } else if (c != U' ') {
            return false;
        }
    }
    return any;
}

// A choice of a menu or a list: "1) Toiletti", " 9) *MENU*".
bool is_choice(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return false;
    const std::size_t close = text.find(')', start);
    if (close == std::string_view::npos || close == start || close - start > 2) return false;
    for (std::size_t i = start; i < close; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

std::string_view trimmed(std::string_view text) {
    const std::size_t start = text.find_first_not_of(' ');
    if (start == std::string_view::npos) return {};
    return text.substr(start, trimmed_size(text) - start);
}

}  // namespace

ToldPage::Line& ToldPage::current_line() {
    if (!line_open_) {
        Line line;
        line.row = next_row_;
        lines_.push_back(std::move(line));
        line_open_ = true;
    }
    return lines_.back();
}

void ToldPage::end_current_line() {
    if (!line_open_) return;
    Line& line = lines_.back();
    line.finished = true;
    next_row_ = line.row + rows_of(line.length);
    line_open_ = false;
}

void ToldPage::cleared() {
    end_current_line();
    // What the player has read of this page, line by line; a line not yet
    // written out can hide nothing on the next page.
    const std::string key = page_key();
    if (!key.empty()) {
        std::vector<std::string>& told = pages_told_[key];
        told.clear();
        for (const Line& line : lines_) {
            if (line.handled) told.push_back(line.text);
        }
    }
    previous_key_ = key;
    previous_.clear();
    for (const Line& line : lines_) previous_.push_back(line.handled ? line.text : std::string(1, '\0'));
    lines_.clear();
    previous_block_ = grid_used_ ? block_shown_ : std::nullopt;
    block_shown_ = verbose_ ? std::nullopt : previous_block_;
    grid_ = {};
    grid_used_ = false;
    grid_drawn_ = false;
    maze_told_.reset();
    keypad_told_ = false;
    enter_told_ = false;
    asking_ = false;
    placing_ = Placing::No;
    next_row_ = 1;
    open_line_.reset();
}

// The page's first line of text names it: a room's title, the hub's.
std::string ToldPage::page_key() const {
    for (const Line& line : lines_) {
        const std::string_view text = trimmed(line.text);
        if (!text.empty() && !is_underline(text)) return std::string(text);
    }
    return {};
}

// What a page come back to tells again: its first line, its headings (a line
// with an underline below it) and its choices.
bool ToldPage::kept_on_return(std::size_t index) const {
    const std::string_view text = trimmed(lines_[index].text);
    if (text == page_key() || is_choice(text)) return true;
    return index + 1 < lines_.size() && is_underline(lines_[index + 1].text);
}

bool ToldPage::told_before(std::size_t index) const {
    if (verbose_) return false;
    const std::string& text = lines_[index].text;
    const std::string key = page_key();
    if (key == previous_key_) return index < previous_.size() && previous_[index] == text;
    // Only a page that asks is shortened: one shown for its own sake (the
    // help, the items carried) is told whole each time.
    const auto told = pages_told_.find(key);
    if (!asking_ || told == pages_told_.end() || kept_on_return(index)) return false;
    return std::find(told->second.begin(), told->second.end(), text) != told->second.end();
}

void ToldPage::located(int row, int column) {
    end_current_line();
    // Text placed just after the end of a line already on the page goes on
    // with that line, as a run of dots does.
    for (std::size_t i = lines_.size(); i-- > 0;) {
        const Line& line = lines_[i];
        if (line.length == 0) continue;
        const int last = line.length - 1;
        if (row == line.row + last / SCREEN_COLUMNS && column == last % SCREEN_COLUMNS + 2) {
            placing_ = Placing::OntoLine;
            extended_line_ = i;
            return;
        }
    }
    placing_ = Placing::OnGrid;
    grid_used_ = true;
    row_ = row;
    column_ = column;
}

void ToldPage::put_placed(char32_t character, bool seen, int colour) {
    if (column_ > SCREEN_COLUMNS) {
        column_ = 1;
        ++row_;
    }
    if (row_ > SCREEN_ROWS) {
        std::move(grid_.begin() + 1, grid_.end(), grid_.begin());
        grid_.back() = {};
        row_ = SCREEN_ROWS;
    }
    PlacedCell& cell = grid_[row_ - 1][column_ - 1];
    // A key written again in a colour of its own lights up: it is told.
    if (seen && cell.seen && cell.character == character && colour != cell.colour && colour != 7) {
        if (!lit_.empty()) lit_ += ' ';
        append_utf8(lit_, character);
    }
    cell = PlacedCell{character, seen, colour};
    ++column_;
}

void ToldPage::written(std::string_view utf8, int colour) {
    const bool seen = colour != 0;
    if (placing_ == Placing::OnGrid) {
        for (std::size_t pos = 0; pos < utf8.size();) put_placed(next_utf8(utf8, pos), seen, colour);
        grid_drawn_ = true;
        return;
    }
    Line& line = placing_ == Placing::OntoLine ? lines_[extended_line_] : current_line();
    for (std::size_t pos = 0; pos < utf8.size();) {
        const std::size_t start = pos;
        const char32_t c = next_utf8(utf8, pos);
        if (!unicode_to_cp437(c)) continue;  // the screen has no cell for it
        if (seen) {
            line.text.append(utf8.substr(start, pos - start));
        } else {
            line.text += ' ';
        }
        ++line.length;
    }
    line.handled = false;
}

void ToldPage::line_ended() {
    switch (placing_) {
        case Placing::OnGrid:
            row_ += 1;
            next_row_ = row_;
            break;
        case Placing::OntoLine: {
            const Line& line = lines_[extended_line_];
            next_row_ = line.row + rows_of(line.length);
            break;
        }
        case Placing::No:
            current_line();
            end_current_line();
            break;
    }
    placing_ = Placing::No;
}

void ToldPage::picture(std::string_view description) {
    cleared();
    written(description, 7);
    line_ended();
}

void ToldPage::start_output_line(std::string& out) {
    if (output_open_) out += '\n';
    if (after_block_) out += '\n';  // a blank line sets the block apart
    after_block_ = false;
    output_open_ = true;
}

void ToldPage::end_output_line(std::string& out) {
    if (output_open_) out += '\n';
    output_open_ = false;
    open_line_.reset();
}

void ToldPage::write_line_part(std::size_t index, bool forced, std::string& out) {
    Line& line = lines_[index];
    if (line.handled) return;
    line.handled = true;
    if (line.shown == 0) {
        if ((!forced && told_before(index)) || is_underline(line.text)) {
            line.shown = trimmed_size(line.text);
            return;
        }
    }
    std::string_view rest = std::string_view(line.text).substr(line.shown);
    // A prompt keeps its blanks: the answer is typed after them.
    const std::size_t end = forced ? rest.size() : trimmed_size(rest);
    if (line.shown == 0 && end == 0) {
        // A blank line: one between texts, never two in a row.
        if (!last_output_empty_ && !after_block_) {
            start_output_line(out);
            last_output_empty_ = true;
            open_line_ = index;
        }
        return;
    }
    if (end == 0) return;
    const bool goes_on = output_open_ && open_line_ == index;
    if (!goes_on) {
        // What a line gets after it was written starts a line of its own.
        const std::size_t first = line.shown == 0 ? 0 : rest.find_first_not_of(' ');
        if (first == std::string_view::npos) {
            line.shown += end;  // only blanks more: nothing to tell
            return;
        }
        start_output_line(out);
        out.append(rest.substr(first, end - first));
    } else {
        out.append(rest.substr(0, end));
    }
    line.shown += end;
    open_line_ = index;
    last_output_empty_ = false;
}

void ToldPage::write_block(std::string& out) {
    if (!grid_used_) return;
    // The maze and the keypad are told in words when the game waits.
    if (maze_window(grid_) || keypad_rows(grid_)) return;
    std::string shown = seen_block(grid_);
    if (shown.empty() || shown == block_shown_) return;
    end_output_line(out);
    if (!last_output_empty_) out += '\n';
    out += shown;
    output_open_ = true;
    last_output_empty_ = false;
    after_block_ = true;
    block_shown_ = std::move(shown);
}

void ToldPage::write_words(std::string_view words, std::string& out) {
    start_output_line(out);
    out += words;
    open_line_.reset();
    last_output_empty_ = false;
}

// What the wait asks for, where the screen shows it only to the eye.
void ToldPage::write_cues(Wait wait, std::string& out) {
    const bool drawn = grid_drawn_;
    grid_drawn_ = false;
    if (wait != Wait::Key) return;
    if (const std::optional<MazeWindow> window = maze_window(grid_)) {
        if (!maze_told_) write_words(maze_keys_, out);
        // Drawn again in the same place: the step went into a wall.
        const bool bumped =
            drawn && maze_told_ && maze_told_->row == window->row && maze_told_->column == window->column;
        if (bumped) write_words(WALL, out);
        // Along a passage the ways stay the same: said short.
        const bool same_ways = drawn && maze_told_ && maze_told_->ways == window->ways;
        if (!bumped && same_ways && !verbose_) write_words(SAME_WAYS, out);
        if ((!bumped && !same_ways) || verbose_) write_words(open_ways_words(window->ways), out);
        maze_told_ = window;
        return;
    }
    if (const std::optional<std::vector<std::string>> rows = keypad_rows(grid_)) {
        if (!keypad_told_ || (verbose_ && drawn)) write_words(keypad_words(*rows), out);
        // Asked again when a key did nothing.
        if (!keypad_told_ || !drawn || verbose_) write_words(KEYPAD_ASKS, out);
        keypad_told_ = true;
        return;
    }
    if (!enter_told_) write_words(ENTER_GOES_ON, out);
    enter_told_ = true;
}

std::string ToldPage::take_output() {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].finished) write_line_part(i, false, out);
    }
    write_block(out);
    if (!lit_.empty()) {
        write_words(lit_, out);
        lit_.clear();
    }
    return out;
}

std::string ToldPage::take_output_for(Wait wait, bool prompt_stays_open) {
    if (wait == Wait::Line) asking_ = true;
    std::string out = take_output();
    const bool prompt = line_open_;
    if (prompt) write_line_part(lines_.size() - 1, wait == Wait::Line, out);
    write_cues(wait, out);
    if (wait == Wait::Line) {
        // Enter ends the line the answer is typed on.
        end_current_line();
        if (prompt && prompt_stays_open && output_open_) {
            output_open_ = false;  // the terminal's echo of the answer ends it
            open_line_.reset();
            last_output_empty_ = false;
            return out;
        }
    }
    end_output_line(out);
    return out;
}

std::string ToldPage::take_rest() {
    std::string out = take_output();
    if (line_open_) write_line_part(lines_.size() - 1, false, out);
    end_output_line(out);
    return out;
}

std::string ToldPage::retold() const {
    std::string out;
    bool last_empty = true;
    for (const Line& line : lines_) {
        if (is_underline(line.text)) continue;
        const std::string_view text = std::string_view(line.text).substr(0, trimmed_size(line.text));
        if (text.empty()) {
            if (!last_empty) out += '\n';
            last_empty = true;
            continue;
        }
        out.append(text);
        out += '\n';
        last_empty = false;
    }
    if (const std::optional<MazeWindow> window = maze_window(grid_)) {
        out += open_ways_words(window->ways) + "\n";
    } else if (const std::optional<std::vector<std::string>> rows = keypad_rows(grid_)) {
        out += keypad_words(*rows) + "\n" + std::string(KEYPAD_ASKS) + "\n";
    } else if (const std::string block = seen_block(grid_); !block.empty()) {
        out += block + "\n";
    }
    if (enter_told_) out += std::string(ENTER_GOES_ON) + "\n";
    return out;
}

}  // namespace kalvenkuru
