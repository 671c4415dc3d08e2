#include "faces/terminal/viewport.hpp"

#include <algorithm>

namespace kalvenkuru {
namespace {

bool row_in_use(const TextScreen& screen, int row) {
    const auto& cells = screen.cells[row];
    return std::any_of(cells.begin(), cells.end(), cell_shown);
}

// Text was written on this row: it shows something, and not what it showed.
bool row_written(const TextScreen& before, const TextScreen& now, int row) {
    return before.cells[row] != now.cells[row] && row_in_use(now, row);
}

}  // namespace

bool cell_shown(const Cell& cell) {
    return (cell.colour & 15) != 0 && cell.character != ' ' && cell.character != 0 && cell.character != 0xFF;
}

int view_top(const TextScreen& before, const TextScreen& now, int window_rows) {
    if (window_rows >= SCREEN_ROWS) return 0;
    constexpr int FIRST = 0, LAST = SCREEN_ROWS - 1;
    constexpr int LOWER_VIEW = SCREEN_ROWS - FEWEST_ROWS;
    // The cursor is where the player looks next.
    if (now.cursor_row >= SCREEN_ROWS) return LOWER_VIEW;
    if (now.cursor_row <= 1) return 0;
    // Text just written at one end of the screen and not the other.
    const bool first_written = row_written(before, now, FIRST);
    const bool last_written = row_written(before, now, LAST);
    if (last_written && !first_written) return LOWER_VIEW;
    if (first_written && !last_written) return 0;
    return row_in_use(now, LAST) ? LOWER_VIEW : 0;
}

}  // namespace kalvenkuru
