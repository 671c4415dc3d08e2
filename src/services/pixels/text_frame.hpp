// The text screen's picture in both phases of the cursor's blink, kept up to
// date cell by cell: a new screen draws again only the cells that differ from
// the one before, and says which parts of the picture those are, so that a
// key's work is in proportion to what it changes.
#pragma once

#include <vector>

#include "services/pixels/pixel_area.hpp"
#include "services/pixels/pixel_scaler.hpp"
#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru {

class TextFrame {
public:
    // A blank screen, drawn in `font`.
    explicit TextFrame(const Font& font = TERMINUS_BOLD_8X16);

    // Takes the next screen and returns the parts of the picture (in its
    // pixels) that may differ from the last screen's in either phase: in each
    // row the span from its first changed cell to its last, the cursor's old
    // and new cells counting as changed; rows of the same span make one part.
    std::vector<Area> show(const TextScreen& screen);

    // The picture with the cursor's underline (the blink's on phase) or without.
    Image image(bool cursor_on) const;
    // The part of the picture the cursor blinks in, or an empty one.
    Area cursor_area() const;

private:
    const Font& font_;
    TextScreen screen_{};
    std::vector<Pixel> without_cursor_, with_cursor_;
};

}  // namespace kalvenkuru
