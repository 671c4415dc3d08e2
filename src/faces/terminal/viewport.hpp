// A window of 24 rows shows 24 of the screen's 25: the view follows the
// cursor and the text just written, so the prompt and the latest words are
// always in sight.
#pragma once

#include "pc/device.hpp"

namespace kalvenkuru {

// The fewest rows a window may have to show the game.
inline constexpr int FEWEST_ROWS = SCREEN_ROWS - 1;

// True when a window of this size can show the game: 80 columns, 24 rows.
inline bool window_fits(int columns, int rows) { return columns >= SCREEN_COLUMNS && rows >= FEWEST_ROWS; }

// True when a cell shows anything: black text and the blank glyphs are never seen.
bool cell_shown(const Cell& cell);

// The screen row (from 0) shown on the window's top row when the window has
// `window_rows` rows: 0 when all 25 fit. In 24 rows, rows 1-24 while nothing
// below row 24 is in use and rows 2-25 once row 25 holds text or the cursor;
// where `before` (the screen shown last) tells what was just written, the end
// of the screen written to is kept in sight.
int view_top(const TextScreen& before, const TextScreen& now, int window_rows);

}  // namespace kalvenkuru
