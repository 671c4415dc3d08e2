#include "services/pixels/pixel_scaler.hpp"

#include <algorithm>
#include <cstdint>

namespace kalvenkuru {
namespace {

using Wide = std::int64_t;

// A weight out of WEIGHT_ONE for the fraction `part` / `whole`, rounded.
int rounded_weight(Wide part, Wide whole) {
    return static_cast<int>((part * AxisScale::WEIGHT_ONE * 2 + whole) / (whole * 2));
}

}  // namespace

AxisScale::AxisScale(int source_size, int target_size) {
    offset_.push_back(0);
    if (source_size <= 0 || target_size <= 0) return;
    first_.resize(static_cast<std::size_t>(target_size));
    const Wide source = source_size, target = target_size;
    // Each source pixel repeated `target` times and each target pixel the mean
    // of `source` of those: a whole factor repeats pixels, and between whole
    // factors only a pixel that an edge crosses is blended, by how much of it
    // each side covers. Positions are in units of 1 / target of a source pixel.
    for (int x = 0; x < target_size; ++x) {
        const Wide start = x * source, end = (x + 1) * source;
        const int first = static_cast<int>(start / target);
        const int last = static_cast<int>((end - 1) / target);
        first_[x] = first;
        int given = 0;
        for (int s = first; s <= last; ++s) {
            const int weight = rounded_weight(std::min(end, (s + 1) * target) - start, source) - given;
            given += weight;
            if (weight == 0 && s == first) {
                ++first_[x];  // a pixel too little covered to count
                continue;
            }
            weights_.push_back(static_cast<std::uint16_t>(weight));
        }
        while (weights_.size() > offset_.back() + 1 && weights_.back() == 0) weights_.pop_back();
        offset_.push_back(weights_.size());
    }
}

AxisScale::Range AxisScale::targets_of(int from, int to) const {
    // The source pixels a target pixel mixes only move on from one target
    // pixel to the next, so both ends of the range are found by halving.
    const auto first_target = [&](auto beyond) {
        int low = 0, high = target_size();
        while (low < high) {
            const int middle = low + (high - low) / 2;
            if (beyond(middle))
                high = middle;
            else
                low = middle + 1;
        }
        return low;
    };
    const int begin = first_target([&](int target) { return first(target) + int(weights(target).size()) > from; });
    const int end = first_target([&](int target) { return first(target) >= to; });
    if (begin >= end) return {};
    return {begin, end};
}

void PixelScaler::row(const Image& image, int y, int x0, int x1, Pixel* out) const {
    const int top = rows_.first(y);
    const std::span<const std::uint16_t> down = rows_.weights(y);
    const Pixel* source = image.pixels.data() + static_cast<std::size_t>(top) * image.width;
    for (int x = x0; x < x1; ++x) {
        const int left = columns_.first(x);
        const std::span<const std::uint16_t> across = columns_.weights(x);
        if (down.size() == 1 && across.size() == 1) {
            *out++ = source[left];
            continue;
        }
        std::uint32_t red = 0, green = 0, blue = 0;
        for (std::size_t i = 0; i < down.size(); ++i) {
            const Pixel* line = source + i * static_cast<std::size_t>(image.width) + left;
            std::uint32_t line_red = 0, line_green = 0, line_blue = 0;
            for (std::size_t j = 0; j < across.size(); ++j) {
                const Pixel pixel = line[j];
                line_red += ((pixel >> 16) & 0xFF) * across[j];
                line_green += ((pixel >> 8) & 0xFF) * across[j];
                line_blue += (pixel & 0xFF) * across[j];
            }
            red += line_red * down[i];
            green += line_green * down[i];
            blue += line_blue * down[i];
        }
        constexpr std::uint32_t HALF = AxisScale::WEIGHT_ONE * AxisScale::WEIGHT_ONE / 2;
        constexpr int SHIFT = 16;  // WEIGHT_ONE squared
        *out++ = ((red + HALF) >> SHIFT) << 16 | ((green + HALF) >> SHIFT) << 8 | ((blue + HALF) >> SHIFT);
    }
}

std::vector<Pixel> scaled_pixels(const Image& image, int width, int height) {
    std::vector<Pixel> pixels(static_cast<std::size_t>(std::max(width, 0)) * std::max(height, 0));
    const PixelScaler scaler(image.width, image.height, width, height);
    for (int y = 0; y < height; ++y)
        scaler.row(image, y, 0, width, pixels.data() + static_cast<std::size_t>(y) * width);
    return pixels;
}

}  // namespace kalvenkuru
