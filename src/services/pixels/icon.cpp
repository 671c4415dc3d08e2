#include "services/pixels/icon.hpp"

#include <algorithm>
#include <cmath>

namespace kalvenkuru {
namespace {

struct Rgba {
    float r = 0, g = 0, b = 0, a = 0;
};

bool inside_box(float x, float y, float x0, float y0, float x1, float y1) {
    return x >= x0 && x < x1 && y >= y0 && y < y1;
}

bool inside_rounded(float x, float y, float radius) {
    const float cx = std::clamp(x, radius, 1 - radius), cy = std::clamp(y, radius, 1 - radius);
    return (x - cx) * (x - cx) + (y - cy) * (y - cy) <= radius * radius;
}

// The icon at one point of the unit square.
Rgba sample(float x, float y) {
    if (!inside_rounded(x, y, 0.18f)) return {};
    Rgba c{0.05f + 0.10f * y, 0.05f + 0.06f * y, 0.20f + 0.12f * y, 1};  // the night sky
    if ((x - 0.74f) * (x - 0.74f) + (y - 0.25f) * (y - 0.25f) <= 0.12f * 0.12f) c = {0.96f, 0.93f, 0.76f, 1};
    const bool building = inside_box(x, y, 0.16f, 0.47f, 0.84f, 0.88f) || inside_box(x, y, 0.41f, 0.33f, 0.59f, 0.47f);
    if (building) {
        c = {0.27f, 0.29f, 0.38f, 1};
        // Four floors of windows, three a floor on each wing, one lit.
        for (int floor = 0; floor < 4; ++floor) {
            for (int column = 0; column < 6; ++column) {
                const float wx = 0.20f + column * 0.105f + (column >= 3 ? 0.03f : 0);
                const float wy = 0.52f + floor * 0.085f;
                if (inside_box(x, y, wx, wy, wx + 0.055f, wy + 0.045f))
                    c = (floor == 1 && column == 4) ? Rgba{1, 0.84f, 0.32f, 1} : Rgba{0.10f, 0.10f, 0.16f, 1};
            }
        }
        if (inside_box(x, y, 0.46f, 0.37f, 0.54f, 0.43f)) c = {0.85f, 0.85f, 0.78f, 1};  // the clock
    }
    if (y >= 0.88f) c = {0.07f, 0.17f, 0.10f, 1};  // the lawn
    return c;
}

}  // namespace

std::vector<std::uint8_t> icon_pixels(int size) {
    constexpr int SAMPLES = 4;
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size) * size * 4);
    for (int py = 0; py < size; ++py) {
        for (int px = 0; px < size; ++px) {
            Rgba sum;
            for (int sy = 0; sy < SAMPLES; ++sy) {
                for (int sx = 0; sx < SAMPLES; ++sx) {
                    const Rgba s = sample((px + (sx + 0.5f) / SAMPLES) / size, (py + (sy + 0.5f) / SAMPLES) / size);
                    sum = {sum.r + s.r * s.a, sum.g + s.g * s.a, sum.b + s.b * s.a, sum.a + s.a};
                }
            }
            std::uint8_t* out = &bytes[(static_cast<std::size_t>(py) * size + px) * 4];
            const auto channel = [&](float v) {
                return static_cast<std::uint8_t>(
                    std::lround(std::clamp(sum.a > 0 ? v / sum.a : 0.0f, 0.0f, 1.0f) * 255));
            };
            out[0] = channel(sum.r);
            out[1] = channel(sum.g);
            out[2] = channel(sum.b);
            out[3] = static_cast<std::uint8_t>(std::lround(sum.a / (SAMPLES * SAMPLES) * 255));
        }
    }
    return bytes;
}

}  // namespace kalvenkuru
