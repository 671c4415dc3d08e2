/*
 * Keeps two full pictures of one text screen, with the cursor drawn and without it, so a blink
 * only chooses between them. show() finds what differs from the stored screen, stores the new one,
 * then redraws those spans in both pictures. image() and cursor_area() answer from that stored
 * state.
 */
#include "services/pixels/text_frame.hpp"

#include <algorithm>
#include <array>

namespace kalvenkuru {
namespace {

constexpr std::size_t FRAME_PIXELS = std::size_t(TEXT_WIDTH) * TEXT_HEIGHT;

Area cells_area(int row, int first_column, int last_column) {
    // Rows and columns count from 1: row 2, columns 3 to 5 start two cells across and one down,
    // three cells wide.
    return {(first_column - 1) * CELL_WIDTH, (row - 1) * CELL_HEIGHT, (last_column - first_column + 1) * CELL_WIDTH,
            CELL_HEIGHT};
}

}  // namespace

TextFrame::TextFrame(const Font& font) : font_(font), without_cursor_(FRAME_PIXELS), with_cursor_(FRAME_PIXELS) {
    render_text(screen_, false, without_cursor_, font_);
    render_text(screen_, true, with_cursor_, font_);
}

std::vector<Area> TextFrame::show(const TextScreen& screen) {
    struct Span {
        // Starts reversed so the first add() sets both ends; columns begin at 1, so last == 0
        // means empty.
        int first = SCREEN_COLUMNS + 1, last = 0;
        void add(int column) { first = std::min(first, column), last = std::max(last, column); }
        bool empty() const { return last == 0; }
        bool operator==(const Span&) const = default;
    };
    std::array<Span, SCREEN_ROWS + 1> changed{};  // by row, from 1
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column)
            if (screen.at(row, column) != screen_.at(row, column)) changed[row].add(column);
    }
    // A cursor can move with no character changing, so its old cell is taken before screen_ is
    // overwritten.
    for (const CellPlace cursor : {cursor_cell(screen_), cursor_cell(screen)})
        if (cursor.row > 0) changed[cursor.row].add(cursor.column);
    screen_ = screen;

    std::vector<Area> parts;
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        const Span span = changed[row];
        if (span.empty()) continue;
        for (int column = span.first; column <= span.last; ++column) {
            render_cell(screen_, row, column, false, without_cursor_, font_);
            render_cell(screen_, row, column, true, with_cursor_, font_);
        }
        const Area part = cells_area(row, span.first, span.last);
        // An equal span above was not empty either, so parts.back() ends at that row and can grow.
        if (row > 1 && changed[row - 1] == span)
            parts.back().height += CELL_HEIGHT;
        else
            parts.push_back(part);
    }
    return parts;
}

Image TextFrame::image(bool cursor_on) const {
    return {cursor_on ? with_cursor_ : without_cursor_, TEXT_WIDTH, TEXT_HEIGHT};
}

Area TextFrame::cursor_area() const {
    const CellPlace cursor = cursor_cell(screen_);
    if (cursor.row == 0) return {};
    return cells_area(cursor.row, cursor.column, cursor.column);
}

}  // namespace kalvenkuru
