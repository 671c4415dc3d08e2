#include "faces/terminal/screen_transcript.hpp"

#include "faces/terminal/terminal_colours.hpp"
#include "faces/terminal/viewport.hpp"
#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

int last_visible_column(const TextScreen& screen, int row) {
    for (int column = SCREEN_COLUMNS; column >= 1; --column)
        if (cell_shown(screen.at(row, column))) return column;
    return 0;
}

}  // namespace

std::string screen_transcript(const TextScreen& screen, bool bright_colours) {
    int last_row = 0;
    for (int row = 1; row <= SCREEN_ROWS; ++row)
        if (last_visible_column(screen, row) > 0) last_row = row;
    if (screen.cursor_column > 1 && screen.cursor_row > last_row) last_row = screen.cursor_row;

    std::string out;
    for (int row = 1; row <= last_row; ++row) {
        int colour = 7;  // what the terminal shows: its own text colour
        const int width = last_visible_column(screen, row);
        for (int column = 1; column <= width; ++column) {
            const Cell& cell = screen.at(row, column);
            if (!cell_shown(cell)) {
                out += ' ';
                continue;
            }
            if ((cell.colour & 15) != colour) {
                colour = cell.colour & 15;
                out += "\x1b[0";
                if (const std::string sgr = sgr_foreground(colour, bright_colours); !sgr.empty()) out += ";" + sgr;
                out += 'm';
            }
            append_utf8(out, cp437_to_unicode(cell.character));
        }
        if (row == last_row || colour != 7) out += "\x1b[0m";
        out += '\n';
    }
    return out;
}

}  // namespace kalvenkuru
