#include "faces/terminal/colour_difference.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

namespace kalvenkuru {
namespace {

double linear(double value) { return value <= 0.04045 ? value / 12.92 : std::pow((value + 0.055) / 1.055, 2.4); }

double gamma(double value) {
    value = std::clamp(value, 0.0, 1.0);
    return value <= 0.0031308 ? value * 12.92 : 1.055 * std::pow(value, 1 / 2.4) - 0.055;
}

double distance(const Oklab& x, const Oklab& y) {
    return 100 * std::sqrt((x.lightness - y.lightness) * (x.lightness - y.lightness) + (x.a - y.a) * (x.a - y.a) +
                           (x.b - y.b) * (x.b - y.b));
}

}  // namespace

Linear linear_of(std::uint32_t rgb) {
    return {linear(((rgb >> 16) & 255) / 255.0), linear(((rgb >> 8) & 255) / 255.0), linear((rgb & 255) / 255.0)};
}

Oklab oklab_of(const Linear& c) {
    const double l = std::cbrt(0.4122214708 * c.red + 0.5363325363 * c.green + 0.0514459929 * c.blue);
    const double m = std::cbrt(0.2119034982 * c.red + 0.6806995451 * c.green + 0.1073969566 * c.blue);
    const double s = std::cbrt(0.0883024619 * c.red + 0.2817188376 * c.green + 0.6299787005 * c.blue);
    return {0.2104542553 * l + 0.7936177850 * m - 0.0040720468 * s,
            1.9779984951 * l - 2.4285922050 * m + 0.4505937099 * s,
            0.0259040371 * l + 0.7827717662 * m - 0.8086757660 * s};
}

double colour_difference(std::uint32_t first, std::uint32_t second) {
    return distance(oklab_of(linear_of(first)), oklab_of(linear_of(second)));
}

namespace {

std::uint32_t mix(std::uint32_t pen, std::uint32_t paper, std::uint8_t amount) {
    if (amount == 0) return paper;
    if (amount == 255) return pen;
    const Linear p = linear_of(pen), q = linear_of(paper);
    const double share = amount / 255.0;
    std::uint32_t out = 0;
    for (double value : {p.red * share + q.red * (1 - share), p.green * share + q.green * (1 - share),
                         p.blue * share + q.blue * (1 - share)})
        out = out << 8 | static_cast<std::uint32_t>(std::lround(gamma(value) * 255));
    return out;
}

// Which of a cell's 8 x 8 pixels a block symbol draws in its pen (255) and
// which in its paper (0); shades are mixed, their share of pen 64 to 192.
// Nothing for a symbol that is no block symbol.
std::optional<std::array<std::uint8_t, 64>> block_pixels(char32_t symbol) {
    std::array<std::uint8_t, 64> pixels{};
    auto fill = [&](int x0, int y0, int x1, int y1) {
        for (int y = y0; y < y1; ++y)
            for (int x = x0; x < x1; ++x) pixels[y * 8 + x] = 255;
    };
    // Quadrants as bits: 1 upper left, 2 upper right, 4 lower left, 8 lower right.
    auto quadrants = [&](int bits) {
        if (bits & 1) fill(0, 0, 4, 4);
        if (bits & 2) fill(4, 0, 8, 4);
        if (bits & 4) fill(0, 4, 4, 8);
        if (bits & 8) fill(4, 4, 8, 8);
    };
    if (symbol == U' ') return pixels;
    if (symbol == U'\u2580') {
        fill(0, 0, 8, 4);
    } else if (symbol >= U'\u2581' && symbol <= U'\u2588') {
        fill(0, 8 - static_cast<int>(symbol - U'\u2580'), 8, 8);  // lower eighths up to the full block
    } else if (symbol >= U'\u2589' && symbol <= U'\u258F') {
        fill(0, 0, 8 - static_cast<int>(symbol - U'\u2588'), 8);  // left seven eighths down to one
    } else if (symbol == U'\u2590') {
        fill(4, 0, 8, 8);
    } else if (symbol >= U'\u2591' && symbol <= U'\u2593') {
        pixels.fill(static_cast<std::uint8_t>(64 * (symbol - U'\u2590')));
    } else if (symbol == U'\u2594') {
        fill(0, 0, 8, 1);
    } else if (symbol == U'\u2595') {
        fill(7, 0, 8, 8);
    } else if (symbol >= U'\u2596' && symbol <= U'\u259F') {
        constexpr int QUADRANTS[] = {4, 8, 1, 1 | 4 | 8, 1 | 8, 1 | 2 | 4, 1 | 2 | 8, 2, 2 | 4, 2 | 4 | 8};
        quadrants(QUADRANTS[symbol - U'\u2596']);
    } else {
        return std::nullopt;
    }
    return pixels;
}

}  // namespace

std::vector<std::uint32_t> cells_as_pixels(const std::vector<SymbolCell>& cells, int columns, int rows) {
    const int width = columns * 8;
    std::vector<std::uint32_t> pixels(static_cast<std::size_t>(width) * rows * 8);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            const SymbolCell& cell = cells[static_cast<std::size_t>(row) * columns + column];
            const auto shape = block_pixels(cell.symbol).value_or(std::array<std::uint8_t, 64>{});
            for (int y = 0; y < 8; ++y)
                for (int x = 0; x < 8; ++x)
                    pixels[static_cast<std::size_t>(row * 8 + y) * width + column * 8 + x] =
                        mix(cell.pen, cell.paper, shape[y * 8 + x]);
        }
    }
    return pixels;
}

namespace {

// Each block of `size` x `size` pixels averaged in linear light, row by row.
std::vector<Linear> block_means(const std::vector<std::uint32_t>& pixels, int width, int height, int size) {
    std::vector<Linear> means;
    const double share = 1.0 / (size * size);
    for (int by = 0; by + size <= height; by += size) {
        for (int bx = 0; bx + size <= width; bx += size) {
            Linear mean;
            for (int y = by; y < by + size; ++y) {
                for (int x = bx; x < bx + size; ++x) {
                    const Linear p = linear_of(pixels[static_cast<std::size_t>(y) * width + x]);
                    mean = {mean.red + p.red * share, mean.green + p.green * share, mean.blue + p.blue * share};
                }
            }
            means.push_back(mean);
        }
    }
    return means;
}

}  // namespace

PictureDifference picture_difference(const GraphicsScreen& screen, const std::vector<SymbolCell>& cells, int columns,
                                     int rows) {
    const int width = columns * 8, height = rows * 8;
    const std::vector<std::uint8_t> rgba = rgba_pixels(screen, width, height);
    std::vector<std::uint32_t> picture(static_cast<std::size_t>(width) * height);
    for (std::size_t i = 0; i < picture.size(); ++i)
        picture[i] = (std::uint32_t{rgba[i * 4]} << 16) | (std::uint32_t{rgba[i * 4 + 1]} << 8) | rgba[i * 4 + 2];
    const std::vector<std::uint32_t> drawn = cells_as_pixels(cells, columns, rows);

    PictureDifference difference;
    const std::vector<Linear> want = block_means(picture, width, height, 4), got = block_means(drawn, width, height, 4);
    for (std::size_t i = 0; i < want.size(); ++i)
        difference.mean += distance(oklab_of(want[i]), oklab_of(got[i])) / want.size();

    // Cells, then every four of them by two: a square on the screen.
    const std::vector<Linear> want_cells = block_means(picture, width, height, 8);
    const std::vector<Linear> got_cells = block_means(drawn, width, height, 8);
    const auto area = [&](const std::vector<Linear>& means, int column, int row) {
        Linear sum;
        for (int y = row; y < row + 2; ++y) {
            for (int x = column; x < column + 4; ++x) {
                const Linear& c = means[static_cast<std::size_t>(y) * columns + x];
                sum = {sum.red + c.red / 8, sum.green + c.green / 8, sum.blue + c.blue / 8};
            }
        }
        return oklab_of(sum);
    };
    for (int row = 0; row + 2 <= rows; ++row)
        for (int column = 0; column + 4 <= columns; ++column)
            difference.worst =
                std::max(difference.worst, distance(area(want_cells, column, row), area(got_cells, column, row)));
    return difference;
}

}  // namespace kalvenkuru
