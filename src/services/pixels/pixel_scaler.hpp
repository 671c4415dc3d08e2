// The PC's screen scaled to any size and kept crisp. Each pixel is repeated
// by a whole factor and the result blended down to the final size, taking for
// each pixel the mean of the area it covers: at a whole factor every pixel is
// repeated as it is; between whole factors only the pixels that an edge
// crosses are blended, one at each edge of a stroke, so every stroke keeps
// one width; below once, every stroke of a letter still leaves its ink. Each
// axis is scaled on its own, as the 4:3 shape stretches them differently.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru {

struct Image {
    std::span<const Pixel> pixels;
    int width = 0;
    int height = 0;
};

// One axis: which source pixels each target pixel mixes, and how much of
// each (the weights of a target pixel add up to WEIGHT_ONE).
class AxisScale {
public:
    static constexpr int WEIGHT_ONE = 256;

    AxisScale(int source_size, int target_size);

    int target_size() const { return static_cast<int>(first_.size()); }
    int first(int target) const { return first_[target]; }
    std::span<const std::uint16_t> weights(int target) const {
        return {weights_.data() + offset_[target], weights_.data() + offset_[target + 1]};
    }
    // The target pixels [first, end) that show anything of source pixels [from, to).
    struct Range {
        int first = 0, end = 0;
    };
    Range targets_of(int from, int to) const;

private:
    void add(int target, double source_start, double source_end, int source_size);
    std::vector<int> first_;
    std::vector<std::size_t> offset_;
    std::vector<std::uint16_t> weights_;
};

class PixelScaler {
public:
    PixelScaler(int source_width, int source_height, int target_width, int target_height)
        : columns_(source_width, target_width), rows_(source_height, target_height) {}

    // Target row `y`, pixels [x0, x1), into `out` (x1 - x0 pixels).
    void row(const Image& image, int y, int x0, int x1, Pixel* out) const;

    const AxisScale& columns() const { return columns_; }
    const AxisScale& rows() const { return rows_; }

private:
    AxisScale columns_, rows_;
};

// The whole image scaled to `width` x `height`, row by row.
std::vector<Pixel> scaled_pixels(const Image& image, int width, int height);

}  // namespace kalvenkuru
