#include "faces/placed_text.hpp"

#include <algorithm>

#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

constexpr char32_t PLAYER = U'@';

bool is_box_drawing(char32_t c) { return c >= U'\u2500' && c <= U'\u257F'; }

struct Box {
    int top = SCREEN_ROWS, bottom = -1, left = SCREEN_COLUMNS, right = -1;
    bool empty() const { return bottom < 0; }
};

Box seen_box(const PlacedGrid& grid) {
    Box box;
    for (int r = 0; r < SCREEN_ROWS; ++r) {
        for (int c = 0; c < SCREEN_COLUMNS; ++c) {
            if (!grid[r][c].seen) continue;
            box.top = std::min(box.top, r);
            box.bottom = std::max(box.bottom, r);
            box.left = std::min(box.left, c);
            box.right = std::max(box.right, c);
        }
    }
    return box;
}

}  // namespace

std::optional<MazeWindow> maze_window(const PlacedGrid& grid) {
    const Box box = seen_box(grid);
    if (box.empty() || box.bottom - box.top > 2 || box.right - box.left > 2) return std::nullopt;
    std::optional<MazeWindow> window;
    for (int r = box.top; r <= box.bottom; ++r) {
        for (int c = box.left; c <= box.right; ++c) {
            if (!grid[r][c].seen || grid[r][c].character != PLAYER) continue;
            if (window) return std::nullopt;  // one player only
            window = MazeWindow{r + 1, c + 1, {}};
        }
    }
    if (!window) return std::nullopt;
    // A cell off the screen, or not lit, is no way to go.
    const auto open = [&grid](int row, int column) {
        if (row < 1 || row > SCREEN_ROWS || column < 1 || column > SCREEN_COLUMNS) return false;
        const PlacedCell& cell = grid[row - 1][column - 1];
        return cell.seen && cell.character == U' ';
    };
    const int r = window->row, c = window->column;
    window->ways = {open(r - 1, c), open(r + 1, c), open(r, c - 1), open(r, c + 1)};
    return window;
}

std::optional<std::vector<std::string>> keypad_rows(const PlacedGrid& grid) {
    std::vector<std::string> rows;
    bool framed = false;
    for (const auto& row : grid) {
        std::string keys;
        for (const PlacedCell& cell : row) {
            if (!cell.seen) continue;
            if (is_box_drawing(cell.character)) {
                framed = true;
                continue;
            }
            if (cell.character < U'0' || cell.character > U'9') continue;  // blanks and the keys without a digit
            if (!keys.empty()) keys += ' ';
            append_utf8(keys, cell.character);
        }
        if (!keys.empty()) rows.push_back(std::move(keys));
    }
    if (!framed || rows.empty()) return std::nullopt;
    return rows;
}

std::string seen_block(const PlacedGrid& grid) {
    const Box box = seen_box(grid);
    std::string text;
    if (box.empty()) return text;
    for (int r = box.top; r <= box.bottom; ++r) {
        if (r != box.top) text += '\n';
        for (int c = box.left; c <= box.right; ++c) {
            const PlacedCell& cell = grid[r][c];
            append_utf8(text, cell.seen ? cell.character : U' ');
        }
    }
    return text;
}

}  // namespace kalvenkuru
