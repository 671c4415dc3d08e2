#pragma once
// What a player's terminal shows after the bytes the device has sent: a
// terminal emulated by libvterm, read cell by cell.
#include <vterm.h>

#include <memory>
#include <string>
#include <string_view>

namespace kalvenkuru::testing {

class EmulatedTerminal {
public:
    EmulatedTerminal(int columns, int rows) : terminal_(vterm_new(rows, columns), vterm_free) {
        vterm_set_utf8(terminal_.get(), 1);
        screen_ = vterm_obtain_screen(terminal_.get());
        vterm_screen_enable_altscreen(screen_, 1);
        vterm_screen_reset(screen_, 1);
    }

    void feed(std::string_view bytes) { vterm_input_write(terminal_.get(), bytes.data(), bytes.size()); }

    // The cell at a 0-based row and column.
    VTermScreenCell cell(int row, int column) const {
        VTermScreenCell cell{};
        vterm_screen_get_cell(screen_, VTermPos{row, column}, &cell);
        return cell;
    }
    static std::u32string text_of(const VTermScreenCell& cell) {
        std::u32string text;
        for (int i = 0; i < VTERM_MAX_CHARS_PER_CELL && cell.chars[i] != 0; ++i) text += char32_t(cell.chars[i]);
        return text.empty() ? U" " : text;
    }
    // The colour's number in the terminal's palette, -1 for the terminal's own
    // default and -2 for a colour given as red, green and blue.
    static int palette_index(const VTermColor& colour, bool foreground) {
        if (foreground ? VTERM_COLOR_IS_DEFAULT_FG(&colour) : VTERM_COLOR_IS_DEFAULT_BG(&colour)) return -1;
        return VTERM_COLOR_IS_INDEXED(&colour) ? colour.indexed.idx : -2;
    }
    VTermPos cursor() const {
        VTermPos position{};
        vterm_state_get_cursorpos(vterm_obtain_state(terminal_.get()), &position);
        return position;
    }

private:
    std::unique_ptr<VTerm, void (*)(VTerm*)> terminal_;
    VTermScreen* screen_ = nullptr;
};

}  // namespace kalvenkuru::testing
