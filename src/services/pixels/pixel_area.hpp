// A rectangle of pixels: of an image, or of the window an image is drawn into.
#pragma once

namespace kalvenkuru {

struct Area {
    int x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const Area&, const Area&) = default;
};

}  // namespace kalvenkuru
