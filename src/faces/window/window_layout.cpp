#include "faces/window/window_layout.hpp"

#include <algorithm>
#include <cstdint>

#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru {
namespace {

// The largest area of `shape_width` : `shape_height` that fits, centred.
Area fit(int window_width, int window_height, std::int64_t shape_width, std::int64_t shape_height) {
    int width = window_width;
    int height = static_cast<int>(window_width * shape_height / shape_width);
    if (height > window_height) {
        height = window_height;
        width = static_cast<int>(window_height * shape_width / shape_height);
    }
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

}  // namespace

Area picture_area(int window_width, int window_height, int image_width, int image_height, PixelShape shape) {
    if (window_width <= 0 || window_height <= 0 || image_width <= 0 || image_height <= 0) return {};
    if (shape == PixelShape::Monitor) return fit(window_width, window_height, 4, 3);
    const int scale = std::min(window_width / image_width, window_height / image_height);
    if (scale < 1) return fit(window_width, window_height, image_width, image_height);
    const int width = image_width * scale, height = image_height * scale;
    return {(window_width - width) / 2, (window_height - height) / 2, width, height};
}

Area first_window_size(int desktop_width, int desktop_height, PixelShape shape) {
    // 4:3 is 640 x 480 per step, square pixels the text screen's own 720 x 400.
    const int step_width = shape == PixelShape::Monitor ? 640 : TEXT_WIDTH;
    const int step_height = shape == PixelShape::Monitor ? 480 : TEXT_HEIGHT;
    // Room for the desktop's panels and the window's frame.
    const int room_width = desktop_width * 9 / 10, room_height = desktop_height * 9 / 10;
    int scale = std::max(1, std::min(room_width / step_width, room_height / step_height));
    // 1.5 times 4:3 fills a common laptop screen better than once.
    int width = step_width * scale, height = step_height * scale;
    if (shape == PixelShape::Monitor && scale == 1 && step_width * 3 / 2 <= room_width &&
        step_height * 3 / 2 <= room_height) {
        width = step_width * 3 / 2;
        height = step_height * 3 / 2;
    }
    return {0, 0, width, height};
}

}  // namespace kalvenkuru
