// What the picture tools share: true-colour images, turning them into a
// 256-colour picture with 6-bit colours, PNG files, and the game's two picture
// files. Header only: every tools/*.cpp is a program of its own.
#pragma once

#include <png.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <limits>
#include <numeric>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"
#include "pc/device.hpp"

namespace kalvenkuru::tools {

struct Rgb {
    float r = 0, g = 0, b = 0;  // 0..1
};

// Pixels lie row by row, so pixel (x, y) sits at y * width + x and the vector must hold width *
// height entries. Neither at() checks its arguments.
struct RgbImage {
    int width = 0;
    int height = 0;
    std::vector<Rgb> pixels;
    Rgb& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    const Rgb& at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
};

// A picture as the game shows it: colour numbers and 6-bit colour registers.
struct Picture {
    // Three values for each colour number in the order red, green, blue. Colour i starts at i * 3.
    Palette palette{};
    std::array<std::uint8_t, FRAME_BYTES> frame{};
};

// Rounds first and clamps after, so values outside 0..1 end at 0 or 63. 0.5 gives 31.5, which
// rounds to 32.
inline std::uint8_t to_6bit(float v) { return static_cast<std::uint8_t>(std::clamp(std::lround(v * 63.0f), 0L, 63L)); }
inline float from_6bit(std::uint8_t v) { return (v & 0x3F) / 63.0f; }
// Adding 31, just under half of 63, makes the division round to the nearest: 32 gives (8160 + 31)
// / 63 = 130. to_6bit(130 / 255.0f) gives 32 again, so colours survive a trip through 8 bits.
inline std::uint8_t to_8bit_from_6bit(std::uint8_t v) {
    return static_cast<std::uint8_t>(((v & 0x3F) * 255 + 31) / 63);
}

// Scales any image to 320 x 200 by averaging the source area under each pixel.
inline RgbImage fit_to_frame(const RgbImage& source) {
    if (source.width == FRAME_WIDTH && source.height == FRAME_HEIGHT) return source;
    RgbImage out{FRAME_WIDTH, FRAME_HEIGHT, std::vector<Rgb>(FRAME_BYTES)};
    for (int y = 0; y < FRAME_HEIGHT; ++y) {
        // The edges of the source area in source pixels, fractions included. With 480 source rows,
        // y = 0 covers 0 to 2.4: rows 0 and 1 in full and 0.4 of row 2. Each axis has its own
        // scale, so proportions may change; a smaller source is enlarged the same way.
        const double y0 = double(y) * source.height / FRAME_HEIGHT, y1 = double(y + 1) * source.height / FRAME_HEIGHT;
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            const double x0 = double(x) * source.width / FRAME_WIDTH, x1 = double(x + 1) * source.width / FRAME_WIDTH;
            double r = 0, g = 0, b = 0, weight = 0;
            for (int sy = int(y0); sy < std::min(int(std::ceil(y1)), source.height); ++sy) {
                const double wy = std::min(y1, sy + 1.0) - std::max(y0, double(sy));
                for (int sx = int(x0); sx < std::min(int(std::ceil(x1)), source.width); ++sx) {
                    const double w = wy * (std::min(x1, sx + 1.0) - std::max(x0, double(sx)));
                    const Rgb& p = source.at(sx, sy);
                    r += w * p.r;
                    g += w * p.g;
                    b += w * p.b;
                    weight += w;
                }
            }
            // Dividing by the summed weight turns the sums into a mean. An image without pixels
            // gives no weight and leaves the output black.
            if (weight > 0) out.at(x, y) = {float(r / weight), float(g / weight), float(b / weight)};
        }
    }
    return out;
}

namespace detail {

struct Colour6 {
    int r, g, b;
};

// A squared distance, fit only for comparing. At 6 bits a channel it stays at or below 9 * 63 * 63
// = 35721.
inline int distance2(const Colour6& a, int r, int g, int b) {
    // Green counts most to the eye, blue least.
    const int dr = a.r - r, dg = a.g - g, db = a.b - b;
    return 3 * dr * dr + 4 * dg * dg + 2 * db * db;
}

// On a tie the lowest colour number wins, because only a smaller distance replaces the best. An
// empty list also gives 0, so callers must pass at least one colour before using the result as an
// index.
inline int nearest(const std::vector<Colour6>& colours, int r, int g, int b) {
    int best = 0, best_distance = std::numeric_limits<int>::max();
    for (int i = 0; i < int(colours.size()); ++i) {
        const int d = distance2(colours[i], r, g, b);
        if (d < best_distance) best_distance = d, best = i;
    }
    return best;
}

}  // namespace detail

// Chooses at most 256 colours for the image (median cut in the 6-bit colour
// space, then refined) and gives every pixel the nearest one; with `dither`
// the error is spread to the neighbours (Floyd-Steinberg).
inline Picture quantize(const RgbImage& image, bool dither) {
    using detail::Colour6;
    const RgbImage frame_image = fit_to_frame(image);
    // Histogram of the 6-bit colours in use.
    std::vector<std::uint32_t> counts(64 * 64 * 64, 0);
    // Red, green and blue are packed into an 18-bit key, one slot for each of the 262144 possible
    // colours. The entries below are unpacked from it with the same shifts.
    for (const Rgb& p : frame_image.pixels) ++counts[(to_6bit(p.r) << 12) | (to_6bit(p.g) << 6) | to_6bit(p.b)];
    struct Entry {
        Colour6 colour;
        std::uint32_t count;
    };
    std::vector<Entry> entries;
    for (int key = 0; key < int(counts.size()); ++key) {
        if (counts[key]) entries.push_back({{key >> 12, (key >> 6) & 63, key & 63}, counts[key]});
    }

    std::vector<Colour6> colours;
    // With 256 colours or fewer each keeps its own number, in rising order of red, then green,
    // then blue, and nothing is merged.
    if (entries.size() <= 256) {
        for (const Entry& e : entries) colours.push_back(e.colour);
    } else {
        // A half-open range of entries. A split sorts only inside its own range, so the other
        // boxes stay valid and together they still cover every entry once.
        struct Box {
            std::size_t begin, end;
        };
        std::vector<Box> boxes{{0, entries.size()}};
        auto channel = [](const Colour6& c, int axis) { return axis == 0 ? c.r : axis == 1 ? c.g : c.b; };
        while (boxes.size() < 256) {
            // Split the box with the widest spread weighted by its pixels.
            double best_score = -1;
            std::size_t best_box = 0;
            int best_axis = 0;
            for (std::size_t i = 0; i < boxes.size(); ++i) {
                if (boxes[i].end - boxes[i].begin < 2) continue;
                std::uint64_t pixels = 0;
                for (int axis = 0; axis < 3; ++axis) {
                    int lo = 64, hi = -1;
                    for (std::size_t e = boxes[i].begin; e < boxes[i].end; ++e) {
                        lo = std::min(lo, channel(entries[e].colour, axis));
                        hi = std::max(hi, channel(entries[e].colour, axis));
                        // Counted during the first axis only; the scores of the other two reuse
                        // the total.
                        if (axis == 0) pixels += entries[e].count;
                    }
                    const double weight = axis == 1 ? 1.2 : axis == 0 ? 1.0 : 0.8;
                    // The square root keeps large flat areas from taking all the splits. A green
                    // spread of 20 over 100 pixels scores 20 * 1.2 * 10 = 240, and one of 10 over
                    // 900 pixels scores 360, so the second is split first.
                    const double score = (hi - lo) * weight * std::sqrt(double(pixels));
                    if (score > best_score) best_score = score, best_box = i, best_axis = axis;
                }
            }
            if (best_score <= 0) break;
            // A copy, because the box's slot is overwritten with the lower half before the old end
            // is used for the upper half.
            Box box = boxes[best_box];
            std::sort(entries.begin() + box.begin, entries.begin() + box.end, [&](const Entry& a, const Entry& b) {
                return channel(a.colour, best_axis) < channel(b.colour, best_axis);
            });
            std::uint64_t total = 0, running = 0;
            for (std::size_t e = box.begin; e < box.end; ++e) total += entries[e].count;
            std::size_t split = box.begin + 1;
            // Cuts where the lower half reaches half of the pixels. Stopping before the last entry
            // leaves at least one entry on each side: counts 1, 1, 8 never reach half in time and
            // split into two entries and one.
            for (std::size_t e = box.begin; e < box.end - 1; ++e) {
                running += entries[e].count;
                split = e + 1;
                if (running * 2 >= total) break;
            }
            boxes[best_box] = {box.begin, split};
            boxes.push_back({split, box.end});
        }
        for (const Box& box : boxes) {
            double r = 0, g = 0, b = 0, n = 0;
            for (std::size_t e = box.begin; e < box.end; ++e) {
                r += double(entries[e].colour.r) * entries[e].count;
                g += double(entries[e].colour.g) * entries[e].count;
                b += double(entries[e].colour.b) * entries[e].count;
                n += entries[e].count;
            }
            // n can't be zero, since a box holds at least one entry and each entry has a count of
            // at least 1.
            colours.push_back({int(std::lround(r / n)), int(std::lround(g / n)), int(std::lround(b / n))});
        }
        // A few rounds of moving each colour to the mean of the colours it stands for.
        for (int round = 0; round < 4; ++round) {
            // For each colour, the weighted sums of red, green and blue, then the pixel count. All
            // entries are assigned before any colour moves, so a round works with one fixed set.
            std::vector<std::array<double, 4>> sums(colours.size(), {0, 0, 0, 0});
            for (const Entry& e : entries) {
                auto& s = sums[detail::nearest(colours, e.colour.r, e.colour.g, e.colour.b)];
                s[0] += double(e.colour.r) * e.count;
                s[1] += double(e.colour.g) * e.count;
                s[2] += double(e.colour.b) * e.count;
                s[3] += e.count;
            }
            for (std::size_t i = 0; i < colours.size(); ++i) {
                // A colour that no entry chose stays where it is; its mean would divide by zero.
                if (sums[i][3] > 0) {
                    colours[i] = {int(std::lround(sums[i][0] / sums[i][3])), int(std::lround(sums[i][1] / sums[i][3])),
                                  int(std::lround(sums[i][2] / sums[i][3]))};
                }
            }
        }
    }

    Picture picture;
    // Colour numbers beyond the last chosen colour keep the zeros the palette starts with, which
    // is black.
    for (std::size_t i = 0; i < colours.size(); ++i) {
        picture.palette[i * 3] = std::uint8_t(colours[i].r);
        picture.palette[i * 3 + 1] = std::uint8_t(colours[i].g);
        picture.palette[i * 3 + 2] = std::uint8_t(colours[i].b);
    }
    // Remembers the nearest colour for each packed key, -1 meaning not looked up yet. This holds
    // only because the colours no longer change from here on. Dithering can ask for colours the
    // image itself doesn't contain, so slots are filled on demand.
    std::vector<int> cache(64 * 64 * 64, -1);
    auto nearest_cached = [&](int r, int g, int b) {
        int& slot = cache[(r << 12) | (g << 6) | b];
        if (slot < 0) slot = detail::nearest(colours, r, g, b);
        return slot;
    };
    // Two rows of carried error, each with a spare cell at both ends. The spread to x - 1 and x +
    // 1 can then run past the picture's edge without a test, and what lands there is dropped.
    std::vector<std::array<float, 3>> error(static_cast<std::size_t>(FRAME_WIDTH + 2) * 2, {0, 0, 0});
    for (int y = 0; y < FRAME_HEIGHT; ++y) {
        // The two rows swap roles with the parity of y, so what was written as the next row
        // becomes the current one.
        auto* current = &error[(y % 2) * (FRAME_WIDTH + 2) + 1];
        auto* next = &error[((y + 1) % 2) * (FRAME_WIDTH + 2) + 1];
        // The row being reused still holds error from an earlier line. It must be cleared, spare
        // cells included, before this line adds to it.
        std::fill(next - 1, next + FRAME_WIDTH + 1, std::array<float, 3>{0, 0, 0});
        for (int x = 0; x < FRAME_WIDTH; ++x) {
            const Rgb& p = frame_image.at(x, y);
            float want[3] = {p.r * 63 + current[x][0], p.g * 63 + current[x][1], p.b * 63 + current[x][2]};
            int c[3];
            for (int k = 0; k < 3; ++k) c[k] = std::clamp(int(std::lround(want[k])), 0, 63);
            const int index = nearest_cached(c[0], c[1], c[2]);
            picture.frame[static_cast<std::size_t>(y) * FRAME_WIDTH + x] = std::uint8_t(index);
            // Without dithering the error rows stay zero, so each pixel simply takes the colour
            // nearest to its own.
            if (!dither) continue;
            const int got[3] = {colours[index].r, colours[index].g, colours[index].b};
            for (int k = 0; k < 3; ++k) {
                // Measured from the clamped value, so an excess no colour could show isn't passed
                // on. A wanted 70 counts as 63; if the colour has 60, the error is 3 and the right
                // neighbour gets 3 * 7 / 16 = 1.3125. The four shares add up to 16 / 16.
                const float e = std::clamp(want[k], 0.0f, 63.0f) - float(got[k]);
                current[x + 1][k] += e * 7 / 16;
                next[x - 1][k] += e * 3 / 16;
                next[x][k] += e * 5 / 16;
                next[x + 1][k] += e * 1 / 16;
            }
        }
    }
    return picture;
}

// ---- PNG ----

inline RgbImage read_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw std::runtime_error(path + ": " + png.message);
    // The format must be set between the two read calls: it tells libpng to convert whatever the
    // file holds to 8-bit RGB, and PNG_IMAGE_SIZE depends on it.
    png.format = PNG_FORMAT_RGB;
    std::vector<std::uint8_t> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&png);
        // The message is an array inside the struct itself, so it can still be read after the
        // free.
        throw std::runtime_error(path + ": " + png.message);
    }
    RgbImage image{int(png.width), int(png.height), std::vector<Rgb>(std::size_t(png.width) * png.height)};
    for (std::size_t i = 0; i < image.pixels.size(); ++i) {
        image.pixels[i] = {bytes[i * 3] / 255.0f, bytes[i * 3 + 1] / 255.0f, bytes[i * 3 + 2] / 255.0f};
    }
    return image;
}

// A PNG as a picture. An indexed PNG keeps its colour numbers and colours
// (as near as 6 bits allow); any other is scaled to 320 x 200 and given 256
// colours of its own.
inline Picture read_png_picture(const std::string& path, bool dither) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) throw std::runtime_error(path + ": " + png.message);
    // The size must match exactly too, because scaling would mix colours. An indexed PNG of
    // another size therefore loses its numbers and goes through quantize.
    const bool indexed = (png.format & PNG_FORMAT_FLAG_COLORMAP) && png.width == FRAME_WIDTH &&
                         png.height == FRAME_HEIGHT && png.colormap_entries <= 256;
    if (!indexed) {
        // Only the header has been read so far. read_png opens the file afresh, so this reader is
        // released first.
        png_image_free(&png);
        return quantize(read_png(path), dither);
    }
    png.format = PNG_FORMAT_RGB_COLORMAP;
    Picture picture;
    // Starts at zero, so numbers beyond the file's own colour table become black.
    std::array<std::uint8_t, DAC_VALUES> colormap{};
    if (!png_image_finish_read(&png, nullptr, picture.frame.data(), 0, colormap.data())) {
        png_image_free(&png);
        throw std::runtime_error(path + ": " + png.message);
    }
    for (std::size_t i = 0; i < DAC_VALUES; ++i) picture.palette[i] = to_6bit(colormap[i] / 255.0f);
    return picture;
}

// The picture as an indexed PNG: the same colour numbers, the colours in 8
// bits, each pixel `zoom` times as wide and high (1 keeps it 320 x 200).
inline void write_png(const std::string& path, const Picture& picture, int zoom = 1) {
    // zoom must be at least 1. Dividing the output position by it below repeats source pixels: at
    // zoom 3, columns 6 to 8 all show source column 2.
    std::vector<std::uint8_t> pixels(FRAME_BYTES * zoom * zoom);
    for (int y = 0; y < FRAME_HEIGHT * zoom; ++y) {
        for (int x = 0; x < FRAME_WIDTH * zoom; ++x) {
            pixels[std::size_t(y) * FRAME_WIDTH * zoom + x] =
                picture.frame[std::size_t(y / zoom) * FRAME_WIDTH + x / zoom];
        }
    }
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = FRAME_WIDTH * zoom;
    png.height = FRAME_HEIGHT * zoom;
    png.format = PNG_FORMAT_RGB_COLORMAP;
    // The whole table is written, used or not, so colour numbers keep their meaning. At zoom 1
    // read_png_picture can take the file back as an indexed picture.
    png.colormap_entries = 256;
    std::array<std::uint8_t, DAC_VALUES> colormap{};
    for (std::size_t i = 0; i < DAC_VALUES; ++i) colormap[i] = to_8bit_from_6bit(picture.palette[i]);
    if (!png_image_write_to_file(&png, path.c_str(), 0, pixels.data(), 0, colormap.data())) {
        throw std::runtime_error(path + ": " + png.message);
    }
}

// ---- The game's picture files ----

inline void write_picture(const std::string& base, const Picture& picture) {
    std::ofstream palette(base + ".pal", std::ios::binary);
    write_palette(palette, picture.palette);
    std::ofstream image(base + ".kuv", std::ios::binary);
    write_image(image, picture.frame);
    // Flushing before the test brings out errors still held back by buffering. A failed open or
    // write leaves the stream in a failed state, so this one check covers those as well. Files
    // already created are left in place.
    if (!palette.flush() || !image.flush()) throw std::runtime_error(base + ": cannot write the picture files");
}

inline Picture read_picture(const std::string& base) {
    Picture picture;
    std::ifstream palette(base + ".pal", std::ios::binary);
    if (!palette) throw std::runtime_error(base + ".pal: File not found");
    // A result that tests true is an error text; otherwise the palette has been read. load_image
    // below follows the same pattern.
    if (auto error = read_palette(palette, picture.palette))
        throw std::runtime_error(base + ".pal: " + std::string(*error));
    std::ifstream image(base + ".kuv", std::ios::binary);
    if (!image) throw std::runtime_error(base + ".kuv: File not found");
    if (auto error = load_image(image, picture.frame)) throw std::runtime_error(base + ".kuv: " + std::string(*error));
    // Keeps the low six bits, so colours from a file stay within 0..63 like those quantize makes.
    for (auto& value : picture.palette) value &= 0x3F;
    return picture;
}

}  // namespace kalvenkuru::tools
