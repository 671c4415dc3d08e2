#include "faces/plain/plain_page.hpp"

#include <algorithm>

#include "platform/code_page.hpp"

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

}  // namespace

PlainPage::Line& PlainPage::current_line() {
    if (!line_open_) {
        Line line;
        line.row = next_row_;
        lines_.push_back(std::move(line));
        line_open_ = true;
    }
    return lines_.back();
}

void PlainPage::end_current_line() {
    if (!line_open_) return;
    Line& line = lines_.back();
    line.finished = true;
    next_row_ = line.row + rows_of(line.length);
    line_open_ = false;
}

void PlainPage::cleared() {
    end_current_line();
    // What the player has read of this page, line by line; a line not yet
    // written out can hide nothing on the next page.
    previous_.clear();
    for (const Line& line : lines_) previous_.push_back(line.handled ? line.text : std::string(1, '\0'));
    lines_.clear();
    previous_block_ = grid_used_ ? block_shown_ : std::nullopt;
    block_shown_ = previous_block_;
    grid_ = {};
    grid_used_ = false;
    placing_ = Placing::No;
    next_row_ = 1;
    open_line_.reset();
}

void PlainPage::located(int row, int column) {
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

void PlainPage::put_placed(char32_t character, bool seen) {
    if (column_ > SCREEN_COLUMNS) {
        column_ = 1;
        ++row_;
    }
    if (row_ > SCREEN_ROWS) {
        std::move(grid_.begin() + 1, grid_.end(), grid_.begin());
        grid_.back() = {};
        row_ = SCREEN_ROWS;
    }
    grid_[row_ - 1][column_ - 1] = Cell{character, seen};
    ++column_;
}

void PlainPage::written(std::string_view utf8, int colour) {
    const bool seen = colour != 0;
    if (placing_ == Placing::OnGrid) {
        for (std::size_t pos = 0; pos < utf8.size();) put_placed(next_utf8(utf8, pos), seen);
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

void PlainPage::line_ended() {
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

void PlainPage::picture(std::string_view description) {
    cleared();
    written(description, 7);
    line_ended();
}

void PlainPage::start_output_line(std::string& out) {
    if (output_open_) out += '\n';
    if (after_block_) out += '\n';  // a blank line sets the block apart
    after_block_ = false;
    output_open_ = true;
}

void PlainPage::end_output_line(std::string& out) {
    if (output_open_) out += '\n';
    output_open_ = false;
    open_line_.reset();
}

void PlainPage::write_line_part(std::size_t index, bool forced, std::string& out) {
    Line& line = lines_[index];
    if (line.handled) return;
    line.handled = true;
    if (line.shown == 0) {
        const bool unchanged = index < previous_.size() && previous_[index] == line.text;
        if ((unchanged && !forced) || is_underline(line.text)) {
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
        start_output_line(out);
        out.append(rest.substr(first, end - first));
    } else {
        out.append(rest.substr(0, end));
    }
    line.shown += end;
    open_line_ = index;
    last_output_empty_ = false;
}

// The placed text as the player sees it: the smallest box around what is
// seen, row by row, blanks kept so that the rows stay lined up.
std::string PlainPage::block() const {
    int top = SCREEN_ROWS + 1, bottom = 0, left = SCREEN_COLUMNS + 1, right = 0;
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            if (!grid_[r][c].seen) continue;
            top = std::min(top, r);
            bottom = std::max(bottom, r);
            left = std::min(left, c);
            right = std::max(right, c);
        }
    }
    std::string text;
    for (int r = top; r <= bottom; ++r) {
        if (!text.empty()) text += '\n';
        for (int c = left; c <= right; ++c) {
            const Cell& cell = grid_[r][c];
            append_utf8(text, cell.seen ? cell.character : U' ');
        }
    }
    return text;
}

void PlainPage::write_block(std::string& out) {
    if (!grid_used_) return;
    std::string shown = block();
    if (shown.empty() || shown == block_shown_) return;
    end_output_line(out);
    if (!last_output_empty_) out += '\n';
    out += shown;
    output_open_ = true;
    last_output_empty_ = false;
    after_block_ = true;
    block_shown_ = std::move(shown);
}

std::string PlainPage::take_output() {
    std::string out;
    for (std::size_t i = 0; i < lines_.size(); ++i) {
        if (lines_[i].finished) write_line_part(i, false, out);
    }
    write_block(out);
    return out;
}

std::string PlainPage::take_output_for(Wait wait, bool prompt_stays_open) {
    std::string out = take_output();
    const bool prompt = line_open_;
    if (prompt) write_line_part(lines_.size() - 1, wait == Wait::Line, out);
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

}  // namespace kalvenkuru
