// Draws the game's two pictures and writes them as picture files:
//   vansu  - the opening picture: the hospital at night under the game's title
//   vansu2 - the ending picture: the hospital's yard at playtime, the madmen
//            and their new football
//
//   draw_pictures [FOLDER]     writes FOLDER/vansu.pal, .kuv, vansu2.pal, .kuv
//                              (FOLDER defaults to "data")
//
// Everything is drawn by this program; the same input always gives the same files.
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <exception>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "picture_tools.hpp"

namespace {

using kalvenkuru::FRAME_HEIGHT;
using kalvenkuru::FRAME_WIDTH;
using kalvenkuru::tools::Rgb;
using kalvenkuru::tools::RgbImage;

// Drawing happens on a finer grid and is averaged down, so edges come out smooth.
constexpr int SAMPLES = 3;
constexpr float PI = 3.14159265f;

Rgb rgb(int r, int g, int b) { return {r / 255.0f, g / 255.0f, b / 255.0f}; }
Rgb mix(const Rgb& a, const Rgb& b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t};
}
Rgb scale(const Rgb& a, float f) { return {a.r * f, a.g * f, a.b * f}; }
float clamp01(float v) { return std::fmin(1.0f, std::fmax(0.0f, v)); }
float smooth(float e0, float e1, float x) {
    const float t = clamp01((x - e0) / (e1 - e0));
    return t * t * (3 - 2 * t);
}

// ---- Noise ----

std::uint32_t hash(int x, int y, int seed) {
    std::uint32_t h = static_cast<std::uint32_t>(x) * 374761393u + static_cast<std::uint32_t>(y) * 668265263u +
                      static_cast<std::uint32_t>(seed) * 2246822519u;
    h = (h ^ (h >> 13)) * 1274126177u;
    return h ^ (h >> 16);
}
float random01(int x, int y, int seed) { return (hash(x, y, seed) & 0xFFFFFF) / float(0x1000000); }

float value_noise(float x, float y, int seed) {
    const int ix = int(std::floor(x)), iy = int(std::floor(y));
    const float fx = x - ix, fy = y - iy;
    const float sx = fx * fx * (3 - 2 * fx), sy = fy * fy * (3 - 2 * fy);
    const float a = random01(ix, iy, seed), b = random01(ix + 1, iy, seed);
    const float c = random01(ix, iy + 1, seed), d = random01(ix + 1, iy + 1, seed);
    return a + (b - a) * sx + (c - a) * sy + (a - b - c + d) * sx * sy;
}

float fbm(float x, float y, int seed, int octaves = 4) {
    float sum = 0, amplitude = 0.5f, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += amplitude * value_noise(x, y, seed + i * 17);
        total += amplitude;
        x *= 2.03f;
        y *= 2.03f;
        amplitude *= 0.5f;
    }
    return sum / total;
}

// ---- The canvas, in picture coordinates (0..320, 0..200) ----

struct Point {
    float x, y;
};

class Canvas {
public:
    Canvas() : pixels_(std::size_t(W) * H) {}

    // Paints every sample inside the box for which `paint` gives a colour and
    // an opacity above zero. The callback sees picture coordinates.
    void shade(float x0, float y0, float x1, float y1, const std::function<bool(float, float, Rgb&, float&)>& paint) {
        const int sx0 = std::max(0, int(std::floor(x0 * SAMPLES))), sy0 = std::max(0, int(std::floor(y0 * SAMPLES)));
        const int sx1 = std::min(W, int(std::ceil(x1 * SAMPLES))), sy1 = std::min(H, int(std::ceil(y1 * SAMPLES)));
        for (int sy = sy0; sy < sy1; ++sy) {
            for (int sx = sx0; sx < sx1; ++sx) {
                const float x = (sx + 0.5f) / SAMPLES, y = (sy + 0.5f) / SAMPLES;
                Rgb colour;
                float alpha = 1;
                if (!paint(x, y, colour, alpha) || alpha <= 0) continue;
                Rgb& p = pixels_[std::size_t(sy) * W + sx];
                p = mix(p, colour, clamp01(alpha));
            }
        }
    }

    void fill(float x0, float y0, float x1, float y1, const std::function<bool(float, float)>& inside, Rgb colour,
              float alpha = 1) {
        shade(x0, y0, x1, y1, [&](float x, float y, Rgb& c, float& a) {
            if (!inside(x, y)) return false;
            c = colour;
            a = alpha;
            return true;
        });
    }

    void rect(float x0, float y0, float x1, float y1, Rgb colour, float alpha = 1) {
        fill(
            x0, y0, x1, y1, [](float, float) { return true; }, colour, alpha);
    }

    void ellipse(float cx, float cy, float rx, float ry, Rgb colour, float alpha = 1) {
        fill(
            cx - rx, cy - ry, cx + rx, cy + ry,
            [&](float x, float y) {
                const float dx = (x - cx) / rx, dy = (y - cy) / ry;
                return dx * dx + dy * dy <= 1;
            },
            colour, alpha);
    }
    void circle(float cx, float cy, float r, Rgb colour, float alpha = 1) { ellipse(cx, cy, r, r, colour, alpha); }

    // A thick line with round ends.
    void capsule(Point a, Point b, float r, Rgb colour, float alpha = 1) {
        fill(
            std::min(a.x, b.x) - r, std::min(a.y, b.y) - r, std::max(a.x, b.x) + r, std::max(a.y, b.y) + r,
            [&](float x, float y) { return segment_distance(x, y, a, b) <= r; }, colour, alpha);
    }
    void polyline(const std::vector<Point>& points, float r, Rgb colour, float alpha = 1) {
        for (std::size_t i = 1; i < points.size(); ++i) capsule(points[i - 1], points[i], r, colour, alpha);
    }

    void polygon(const std::vector<Point>& points, Rgb colour, float alpha = 1) {
        float x0 = 1e9, y0 = 1e9, x1 = -1e9, y1 = -1e9;
        for (const Point& p : points) {
            x0 = std::min(x0, p.x), y0 = std::min(y0, p.y), x1 = std::max(x1, p.x), y1 = std::max(y1, p.y);
        }
        fill(
            x0, y0, x1, y1, [&](float x, float y) { return inside_polygon(points, x, y); }, colour, alpha);
    }

    static float segment_distance(float x, float y, Point a, Point b) {
        const float vx = b.x - a.x, vy = b.y - a.y;
        const float length2 = vx * vx + vy * vy;
        const float t = length2 > 0 ? clamp01(((x - a.x) * vx + (y - a.y) * vy) / length2) : 0;
        const float dx = x - (a.x + t * vx), dy = y - (a.y + t * vy);
        return std::sqrt(dx * dx + dy * dy);
    }

    static bool inside_polygon(const std::vector<Point>& points, float x, float y) {
        bool inside = false;
        for (std::size_t i = 0, j = points.size() - 1; i < points.size(); j = i++) {
            if ((points[i].y > y) != (points[j].y > y) &&
                x < (points[j].x - points[i].x) * (y - points[i].y) / (points[j].y - points[i].y) + points[i].x) {
                inside = !inside;
            }
        }
        return inside;
    }

    RgbImage image() const {
        RgbImage out{FRAME_WIDTH, FRAME_HEIGHT, std::vector<Rgb>(std::size_t(FRAME_WIDTH) * FRAME_HEIGHT)};
        for (int y = 0; y < FRAME_HEIGHT; ++y) {
            for (int x = 0; x < FRAME_WIDTH; ++x) {
                Rgb sum;
                for (int j = 0; j < SAMPLES; ++j) {
                    for (int i = 0; i < SAMPLES; ++i) {
                        const Rgb& p = pixels_[std::size_t(y * SAMPLES + j) * W + x * SAMPLES + i];
                        sum.r += p.r, sum.g += p.g, sum.b += p.b;
                    }
                }
                out.at(x, y) = {clamp01(sum.r / (SAMPLES * SAMPLES)), clamp01(sum.g / (SAMPLES * SAMPLES)),
                                clamp01(sum.b / (SAMPLES * SAMPLES))};
            }
        }
        return out;
    }

private:
    static constexpr int W = FRAME_WIDTH * SAMPLES;
    static constexpr int H = FRAME_HEIGHT * SAMPLES;
    std::vector<Rgb> pixels_;
};

// ---- The title lettering: "Kalvenkuru" in a blocky hand of our own ----

struct Glyph {
    int top;  // the row of the glyph's first line on a 9-row cell (3 for small letters)
    std::vector<const char*> rows;
};

const Glyph& glyph(char letter) {
    static const Glyph K{
        0, {"##...##", "##..##.", "##.##..", "####...", "###....", "####...", "##.##..", "##..##.", "##...##"}};
    static const Glyph a{3, {".####.", "....##", ".#####", "##..##", "##..##", ".#####"}};
    static const Glyph l{0, {"##", "##", "##", "##", "##", "##", "##", "##", "##"}};
    static const Glyph v{3, {"##...##", "##...##", ".##.##.", ".##.##.", "..###..", "...#..."}};
    static const Glyph e{3, {".####.", "##..##", "######", "##....", "##...#", ".####."}};
    static const Glyph n{3, {"#####.", "##..##", "##..##", "##..##", "##..##", "##..##"}};
    static const Glyph k{0, {"##....", "##....", "##....", "##..##", "##.##.", "####..", "####..", "##.##.", "##..##"}};
    static const Glyph u{3, {"##..##", "##..##", "##..##", "##..##", "##..##", ".#####"}};
    static const Glyph r{3, {"##.###", "####..", "###...", "##....", "##....", "##...."}};
    switch (letter) {
        case 'K':
            return K;
        case 'a':
            return a;
        case 'l':
            return l;
        case 'v':
            return v;
        case 'e':
            return e;
        case 'n':
            return n;
        case 'k':
            return k;
        case 'u':
            return u;
        default:
            return r;
    }
}

// The title as a set of filled squares on the lettering grid.
struct Lettering {
    std::vector<std::vector<bool>> cells;  // [row][column]
    int width = 0;
};

Lettering letter_grid(const std::string& text, int gap) {
    Lettering grid;
    grid.cells.assign(9, {});
    for (std::size_t i = 0; i < text.size(); ++i) {
        const Glyph& g = glyph(text[i]);
        const int w = int(std::string(g.rows[0]).size());
        for (auto& row : grid.cells) row.resize(grid.width + w + gap, false);
        for (std::size_t r = 0; r < g.rows.size(); ++r) {
            for (int c = 0; c < w; ++c) grid.cells[g.top + r][grid.width + c] = g.rows[r][c] == '#';
        }
        grid.width += w + (i + 1 < text.size() ? gap : 0);
    }
    for (auto& row : grid.cells) row.resize(grid.width);
    return grid;
}

// Distance from a point to the lettering (0 inside), in picture units.
float lettering_distance(const Lettering& grid, float left, float top, float cell, float x, float y) {
    const float gx = (x - left) / cell, gy = (y - top) / cell;
    float best = 1e9f;
    const int cx = int(std::floor(gx)), cy = int(std::floor(gy));
    const int reach = 4;
    for (int row = std::max(0, cy - reach); row <= std::min(8, cy + reach); ++row) {
        for (int column = std::max(0, cx - reach); column <= std::min(grid.width - 1, cx + reach); ++column) {
            if (!grid.cells[row][column]) continue;
            const float dx = std::fmax(std::fmax(column - gx, gx - (column + 1)), 0.0f);
            const float dy = std::fmax(std::fmax(row - gy, gy - (row + 1)), 0.0f);
            best = std::fmin(best, std::sqrt(dx * dx + dy * dy));
        }
    }
    return best * cell;
}

void draw_title(Canvas& canvas, float centre_x, float top, float cell) {
    const Lettering grid = letter_grid("Kalvenkuru", 1);
    const float left = centre_x - grid.width * cell / 2;
    const float bottom = top + 9 * cell;
    // Drips run down from a few stems, never where they would read as a tail
    // (u must not turn into y, nor a and e grow hooks).
    struct Drip {
        int column;
        float length;
    };
    const std::vector<Drip> drips{{1, 9}, {5, 4}, {16, 6}, {33, 10}, {38, 3}, {41, 5}, {55, 8}};
    auto drip_distance = [&](float x, float y) {
        float best = 1e9f;
        for (const Drip& d : drips) {
            const float dx = left + (d.column + 0.5f) * cell;
            const float length = d.length;
            best = std::fmin(best,
                             Canvas::segment_distance(x, y, {dx, bottom - cell}, {dx, bottom + length}) - cell * 0.2f);
            const float bulb = std::hypot(x - dx, y - (bottom + length)) - cell * 0.36f;
            best = std::fmin(best, bulb);
        }
        return best;
    };
    canvas.shade(left - 8, top - 8, left + grid.width * cell + 8, bottom + 22, [&](float x, float y, Rgb& c, float& a) {
        const float d =
            std::fmin(lettering_distance(grid, left, top, cell, x, y), std::fmax(drip_distance(x, y), 0.0f));
        if (d > 6) return false;
        if (d <= 0) {
            // Bone white at the top of the letters, fresh red at their feet.
            const float t = smooth(top + cell * 1.5f, bottom + 6, y);
            c = mix(rgb(246, 238, 214), rgb(170, 14, 20), t);
            const float grain = fbm(x * 0.35f, y * 0.35f, 71, 3);
            c = scale(c, 0.86f + 0.22f * grain);
            a = 1;
        } else if (d <= 1.1f) {
            c = rgb(20, 4, 10);
            a = 1;
        } else {
            c = rgb(150, 10, 30);
            a = 0.45f * (1 - smooth(1.1f, 6, d));
        }
        return true;
    });
}

// ---- Shared scenery ----

struct Light {
    Rgb wall, wall_lit, roof, window_dark, frame;
    bool night;
};

// A window with its frame and bars. `lit` 0 is dark, 1 fully lit.
void draw_window(Canvas& canvas, float x, float y, float w, float h, const Light& light, float lit, Rgb glass,
                 int seed) {
    canvas.rect(x - 1, y - 1, x + w + 1, y + h + 1.5f, light.frame);
    canvas.shade(x, y, x + w, y + h, [&](float px, float py, Rgb& c, float& a) {
        const float t = (py - y) / h;
        if (lit > 0) {
            c = mix(rgb(255, 224, 130), rgb(230, 150, 50), t);
            c = mix(light.window_dark, c, lit);
        } else {
            c = mix(glass, scale(glass, 0.6f), t + 0.3f * random01(int(px), seed, 5));
        }
        a = 1;
        return true;
    });
    // The bars every window of this house has.
    for (int bar = 1; bar <= 2; ++bar) {
        const float bx = x + w * bar / 3.0f;
        canvas.rect(bx - 0.4f, y, bx + 0.4f, y + h, scale(light.frame, 0.6f));
    }
    canvas.rect(x, y + h * 0.45f, x + w, y + h * 0.45f + 0.7f, scale(light.frame, 0.6f));
}

// The hospital: a five-storey main block with a clock tower and two lower
// wings. `s` scales it about (cx, ground).
struct House {
    float cx, ground, s;
    float X(float v) const { return cx + v * s; }
    float Y(float v) const { return ground - v * s; }
};

void draw_hospital(Canvas& canvas, const House& h, const Light& light, const std::function<float(int, int)>& lit_of,
                   Rgb glass) {
    // Wings: three storeys.
    for (int side = -1; side <= 1; side += 2) {
        const float x0 = side < 0 ? h.X(-130) : h.X(85), x1 = side < 0 ? h.X(-85) : h.X(130);
        canvas.shade(x0, h.Y(58), x1, h.Y(0), [&](float x, float y, Rgb& c, float& a) {
            c = side > 0 ? light.wall_lit : light.wall;
            c = scale(c, 0.9f + 0.15f * fbm(x * 0.2f, y * 0.2f, 3));
            a = 1;
            return true;
        });
        canvas.polygon(
            {{x0 - 3 * h.s, h.Y(58)}, {x1 + 3 * h.s, h.Y(58)}, {x1 - 6 * h.s, h.Y(68)}, {x0 + 6 * h.s, h.Y(68)}},
            light.roof);
        for (int floor = 0; floor < 3; ++floor) {
            for (int i = 0; i < 3; ++i) {
                const float wx = x0 + (6 + i * 14) * h.s;
                draw_window(canvas, wx, h.Y(16 + floor * 17), 7 * h.s, 9 * h.s, light, lit_of(side * 10 + i, floor),
                            glass, i + floor * 7 + side * 31);
            }
        }
    }
    // Main block: five storeys.
    canvas.shade(h.X(-85), h.Y(90), h.X(85), h.Y(0), [&](float x, float y, Rgb& c, float& a) {
        c = x > h.X(40) ? light.wall_lit : light.wall;
        c = scale(c, 0.9f + 0.15f * fbm(x * 0.2f, y * 0.2f, 4));
        // A cornice between storeys.
        const float storey = (h.ground - y) / (17 * h.s);
        if (std::fabs(storey - std::round(storey)) < 0.04f && storey > 0.5f) c = scale(c, 0.7f);
        a = 1;
        return true;
    });
    canvas.polygon({{h.X(-89), h.Y(90)}, {h.X(89), h.Y(90)}, {h.X(76), h.Y(104)}, {h.X(-76), h.Y(104)}}, light.roof);
    for (float cx : {-60.0f, 58.0f}) canvas.rect(h.X(cx), h.Y(112), h.X(cx + 6), h.Y(98), scale(light.roof, 0.8f));
    for (int floor = 0; floor < 5; ++floor) {
        for (int i = 0; i < 10; ++i) {
            if (floor == 0 && (i == 4 || i == 5)) continue;  // the door is there
            const float wx = h.X(-80 + i * 16.2f);
            draw_window(canvas, wx, h.Y(14 + floor * 17), 8 * h.s, 10 * h.s, light, lit_of(i, floor + 1), glass,
                        i * 13 + floor);
        }
    }
    // Clock tower.
    canvas.rect(h.X(-16), h.Y(128), h.X(16), h.Y(90), light.wall);
    canvas.rect(h.X(6), h.Y(128), h.X(16), h.Y(90), light.wall_lit);
    canvas.polygon({{h.X(-20), h.Y(128)}, {h.X(20), h.Y(128)}, {h.X(0), h.Y(152)}}, light.roof);
    canvas.circle(h.X(0), h.Y(112), 9 * h.s, light.frame);
    canvas.circle(h.X(0), h.Y(112), 8 * h.s, light.night ? rgb(214, 208, 160) : rgb(240, 236, 220));
    canvas.capsule({h.X(0), h.Y(112)}, {h.X(0), h.Y(118)}, 0.8f * h.s, rgb(20, 20, 24));
    canvas.capsule({h.X(0), h.Y(112)}, {h.X(4), h.Y(111)}, 0.6f * h.s, rgb(20, 20, 24));
    // Door with steps.
    canvas.rect(h.X(-10), h.Y(2), h.X(10), h.Y(0), scale(light.wall, 0.8f));
    canvas.rect(h.X(-8), h.Y(24), h.X(8), h.Y(2), light.frame);
    canvas.circle(h.X(0), h.Y(24), 8 * h.s, light.frame);
    canvas.rect(h.X(-6.5f), h.Y(23), h.X(6.5f), h.Y(2), light.night ? rgb(60, 36, 22) : rgb(110, 70, 40));
    canvas.rect(h.X(-0.3f), h.Y(23), h.X(0.3f), h.Y(2), scale(light.frame, 0.5f));
}

// A fence of iron bars with spear tips from x0 to x1, leaving a gap for the gate.
void draw_fence(Canvas& canvas, float x0, float x1, float base, float height, float gate_x0, float gate_x1, Rgb iron,
                Rgb stone) {
    canvas.rect(x0, base - height + 2, x1, base - height + 3.2f, iron);
    canvas.rect(x0, base - 5, x1, base - 3.8f, iron);
    for (float x = x0 + 2; x < x1; x += 5) {
        if (x > gate_x0 - 2 && x < gate_x1 + 2) continue;
        canvas.rect(x - 0.6f, base - height, x + 0.6f, base, iron);
        canvas.polygon({{x - 1.6f, base - height + 0.5f}, {x + 1.6f, base - height + 0.5f}, {x, base - height - 3}},
                       iron);
    }
    // Gate posts of stone, each with a ball on top.
    for (float px : {gate_x0 - 5, gate_x1}) {
        canvas.rect(px, base - height - 6, px + 5, base, stone);
        canvas.rect(px - 0.8f, base - height - 7.5f, px + 5.8f, base - height - 5.5f, scale(stone, 0.85f));
        canvas.circle(px + 2.5f, base - height - 10, 2.6f, stone);
    }
}

// A bare tree growing from (x, y), branching as it goes.
void draw_branch(Canvas& canvas, Point from, float angle, float length, float thickness, int depth, Rgb colour,
                 int seed) {
    const Point to{from.x + std::cos(angle) * length, from.y - std::sin(angle) * length};
    canvas.capsule(from, to, thickness, colour);
    if (depth == 0) return;
    const int branches = 2 + int(random01(depth, seed, 9) * 1.6f);
    for (int i = 0; i < branches; ++i) {
        const float spread = (random01(i, seed, depth) - 0.5f) * 1.5f;
        draw_branch(canvas, to, angle + spread, length * (0.62f + 0.2f * random01(seed, i, 3)), thickness * 0.68f,
                    depth - 1, colour, seed * 7 + i * 3 + 1);
    }
}

// A sky from `top` down to `bottom` at `depth`, brightened around a light.
void sky(Canvas& canvas, Rgb top, Rgb bottom, float depth, Point light, Rgb glow, float strength, float spread) {
    canvas.shade(0, 0, 320, 200, [&](float x, float y, Rgb& c, float& a) {
        c = mix(top, bottom, smooth(0, depth, y));
        const float d = std::hypot(x - light.x, y - light.y);
        c = mix(c, glow, strength * std::exp(-d / spread));
        a = 1;
        return true;
    });
}

// ---- The opening picture ----

RgbImage draw_opening() {
    Canvas canvas;
    const Point moon{278, 70};
    // Night sky with the moon's glow.
    sky(canvas, rgb(4, 5, 20), rgb(38, 34, 78), 170, moon, rgb(120, 130, 170), 0.55f, 30);
    // Stars, fewer near the horizon.
    for (int i = 0; i < 260; ++i) {
        const float x = random01(i, 1, 11) * 320, y = random01(i, 2, 11) * 150;
        if (random01(i, 3, 11) > 1 - y / 170) continue;
        const float bright = 0.3f + 0.7f * random01(i, 4, 11);
        canvas.circle(x, y, 0.35f + 0.35f * bright, rgb(230, 230, 255), bright);
        if (bright > 0.93f) {
            canvas.rect(x - 2.5f, y - 0.2f, x + 2.5f, y + 0.2f, rgb(200, 210, 255), 0.6f);
            canvas.rect(x - 0.2f, y - 2.5f, x + 0.2f, y + 2.5f, rgb(200, 210, 255), 0.6f);
        }
    }
    // The moon, a little pitted.
    canvas.shade(moon.x - 14, moon.y - 14, moon.x + 14, moon.y + 14, [&](float x, float y, Rgb& c, float& a) {
        const float d = std::hypot(x - moon.x, y - moon.y);
        if (d > 13) return false;
        c = mix(rgb(250, 246, 220), rgb(200, 196, 170), fbm(x * 0.25f, y * 0.25f, 21));
        a = 1;
        return true;
    });
    // Thin clouds drifting past.
    canvas.shade(0, 50, 320, 130, [&](float x, float y, Rgb& c, float& a) {
        const float n = fbm(x * 0.015f, y * 0.06f, 33, 5);
        const float cloud = smooth(0.55f, 0.75f, n) * smooth(50, 75, y) * (1 - smooth(105, 130, y));
        if (cloud <= 0) return false;
        const float glow = std::exp(-std::hypot(x - moon.x, y - moon.y) / 35);
        c = mix(rgb(30, 28, 52), rgb(150, 150, 180), glow);
        a = cloud * 0.8f;
        return true;
    });
    // Two bats crossing the moon.
    for (const Point& bat : {Point{262, 62}, Point{290, 80}}) {
        canvas.polygon({{bat.x - 6, bat.y - 2},
                        {bat.x - 3, bat.y},
                        {bat.x, bat.y - 0.5f},
                        {bat.x + 3, bat.y},
                        {bat.x + 6, bat.y - 2},
                        {bat.x + 4, bat.y + 1.5f},
                        {bat.x, bat.y + 1.2f},
                        {bat.x - 4, bat.y + 1.5f}},
                       rgb(10, 8, 14));
    }
    // A low hill the house stands on.
    canvas.shade(0, 150, 320, 200, [&](float x, float y, Rgb& c, float& a) {
        const float ridge = 160 - 6 * std::sin(x * 0.02f) - 3 * fbm(x * 0.05f, 0, 41);
        if (y < ridge) return false;
        c = mix(rgb(14, 26, 22), rgb(6, 12, 10), smooth(ridge, 200, y));
        c = scale(c, 0.8f + 0.4f * fbm(x * 0.3f, y * 0.3f, 42));
        a = 1;
        return true;
    });
    // The hospital. Most of the house sleeps; a few windows burn, one of them
    // on the fifth floor.
    const Light night{rgb(52, 56, 78), rgb(84, 90, 116), rgb(26, 26, 40), rgb(18, 20, 34), rgb(30, 30, 44), true};
    draw_hospital(
        canvas, House{160, 164, 0.78f}, night,
        [](int i, int floor) {
            if (floor == 5 && i == 7) return 1.0f;
            if (floor == 2 && (i == 1 || i == 8)) return 0.9f;
            if (floor == 4 && i == 2) return 0.7f;
            if (floor == 1 && i == 12) return 0.8f;
            if (floor == 0 && i == -9) return 0.6f;
            return 0.0f;
        },
        rgb(26, 32, 58));
    // Someone stands in the lit fifth-floor window, looking out through the bars.
    {
        const House h{160, 164, 0.78f};
        const float wx = h.X(-80 + 7 * 16.2f) + 4 * h.s, wy = h.Y(14 + 4 * 17) + 3 * h.s;
        canvas.circle(wx, wy + 1.4f, 1.6f, rgb(40, 24, 20));
        canvas.ellipse(wx, wy + 6, 2.6f, 3.2f, rgb(40, 24, 20));
        for (int bar = 1; bar <= 2; ++bar) {
            const float bx = h.X(-80 + 7 * 16.2f) + 8 * h.s * bar / 3.0f;
            canvas.rect(bx - 0.4f, h.Y(14 + 4 * 17), bx + 0.4f, h.Y(14 + 4 * 17) + 10 * h.s, rgb(18, 18, 26));
        }
    }
    // The lamp over the door and its light on the path.
    {
        const House h{160, 164, 0.78f};
        canvas.shade(110, 120, 210, 200, [&](float x, float y, Rgb& c, float& a) {
            const float d = std::hypot((x - h.X(0)) * 0.8f, y - h.Y(28));
            c = rgb(255, 200, 120);
            a = 0.35f * std::exp(-d / 12);
            return true;
        });
        canvas.circle(h.X(0), h.Y(28), 1.8f, rgb(255, 236, 170));
        // The path from the door down to the gate.
        canvas.polygon({{h.X(-7), 164}, {h.X(7), 164}, {182, 200}, {138, 200}}, rgb(46, 44, 50));
        canvas.shade(138, 164, 182, 200, [&](float x, float y, Rgb& c, float& a) {
            if (!Canvas::inside_polygon({{h.X(-7), 164}, {h.X(7), 164}, {182, 200}, {138, 200}}, x, y)) return false;
            c = rgb(120, 100, 80);
            a = 0.5f * std::exp(-(y - 164) / 14) * (0.7f + 0.3f * random01(int(x * 2), int(y * 2), 51));
            return true;
        });
    }
    // Bare trees on both sides.
    draw_branch(canvas, {18, 200}, PI / 2 + 0.08f, 40, 3.2f, 5, rgb(6, 6, 10), 5);
    draw_branch(canvas, {306, 200}, PI / 2 - 0.12f, 34, 2.8f, 5, rgb(6, 6, 10), 8);
    // The iron fence and the gate, standing open a crack.
    draw_fence(canvas, 0, 320, 194, 22, 142, 178, rgb(8, 8, 14), rgb(58, 58, 70));
    for (int side = 0; side < 2; ++side) {
        const float hinge = side == 0 ? 142 : 178, open = side == 0 ? 15 : -15;
        for (int bar = 0; bar <= 4; ++bar) {
            const float x = hinge + open * bar / 4.0f;
            canvas.rect(x - 0.5f, 171, x + 0.5f, 194, rgb(8, 8, 14));
            canvas.polygon({{x - 1.4f, 171.5f}, {x + 1.4f, 171.5f}, {x, 168.5f}}, rgb(8, 8, 14));
        }
        canvas.polygon({{hinge, 175}, {hinge + open, 176}, {hinge + open, 177.2f}, {hinge, 176.2f}}, rgb(8, 8, 14));
        canvas.polygon({{hinge, 189}, {hinge + open, 188}, {hinge + open, 189.2f}, {hinge, 190.2f}}, rgb(8, 8, 14));
    }
    draw_title(canvas, 160, 9, 3.6f);
    return canvas.image();
}

// ---- The ending picture ----

struct Madman {
    Point hip;
    float size;
    Rgb gown, skin, hair;
    Point hand_left, hand_right, foot_left, foot_right;  // relative to the hip, in units of `size`
    int hair_style;                                      // 0 bald, 1 wild, 2 hat
    bool straitjacket = false;
    bool open_mouth = false;
    float shadow_y = 0;  // where his shadow falls when he is off the ground; 0: under his feet
};

Point offset(Point p, Point d, float s) { return {p.x + d.x * s, p.y + d.y * s}; }

void draw_madman(Canvas& canvas, const Madman& m) {
    const float s = m.size;
    const Point neck = offset(m.hip, {0, -11}, s);
    const Point shoulder_l = offset(m.hip, {-3.2f, -10}, s), shoulder_r = offset(m.hip, {3.2f, -10}, s);
    const Point head = offset(m.hip, {0, -15}, s);
    const Rgb outline = rgb(40, 40, 50);
    // A shadow on the grass below him.
    const float feet_y = std::max(offset(m.hip, m.foot_left, s).y, offset(m.hip, m.foot_right, s).y);
    canvas.ellipse(m.hip.x, (m.shadow_y > 0 ? m.shadow_y : feet_y) + 0.8f * s, 6 * s, 1.4f * s, rgb(20, 60, 20), 0.35f);
    // Legs in pyjama trousers, bare feet.
    for (const Point& foot : {m.foot_left, m.foot_right}) {
        const Point f = offset(m.hip, foot, s);
        canvas.capsule(m.hip, f, 1.55f * s, outline);
        canvas.capsule(m.hip, f, 1.15f * s, scale(m.gown, 0.9f));
        canvas.ellipse(f.x, f.y, 1.5f * s, 0.9f * s, m.skin);
    }
    // The gown.
    const std::vector<Point> gown{offset(m.hip, {-3.6f, -10.5f}, s), offset(m.hip, {3.6f, -10.5f}, s),
                                  offset(m.hip, {4.6f, 1.5f}, s), offset(m.hip, {-4.6f, 1.5f}, s)};
    canvas.polygon({offset(gown[0], {-0.5f, -0.5f}, s), offset(gown[1], {0.5f, -0.5f}, s),
                    offset(gown[2], {0.5f, 0.5f}, s), offset(gown[3], {-0.5f, 0.5f}, s)},
                   outline);
    canvas.shade(gown[3].x, gown[0].y, gown[2].x, gown[2].y, [&](float x, float y, Rgb& c, float& a) {
        if (!Canvas::inside_polygon(gown, x, y)) return false;
        c = x > m.hip.x + 1.5f * s ? scale(m.gown, 0.82f) : m.gown;
        a = 1;
        return true;
    });
    if (m.straitjacket) {
        // Arms bound across the chest, the straps buckled.
        canvas.capsule(offset(m.hip, {-3.5f, -6.5f}, s), offset(m.hip, {3.5f, -6.5f}, s), 1.5f * s, outline);
        canvas.capsule(offset(m.hip, {-3.4f, -6.5f}, s), offset(m.hip, {3.4f, -6.5f}, s), 1.1f * s,
                       scale(m.gown, 0.92f));
        canvas.rect(m.hip.x - 4.4f * s, m.hip.y - 3.6f * s, m.hip.x + 4.4f * s, m.hip.y - 2.6f * s, rgb(120, 80, 40));
        canvas.rect(m.hip.x - 0.8f * s, m.hip.y - 3.9f * s, m.hip.x + 0.8f * s, m.hip.y - 2.3f * s, rgb(200, 180, 60));
    } else {
        for (int side = 0; side < 2; ++side) {
            const Point shoulder = side == 0 ? shoulder_l : shoulder_r;
            const Point hand = offset(m.hip, side == 0 ? m.hand_left : m.hand_right, s);
            canvas.capsule(shoulder, hand, 1.35f * s, outline);
            canvas.capsule(shoulder, hand, 0.95f * s, m.gown);
            canvas.circle(hand.x, hand.y, 1.2f * s, m.skin);
        }
    }
    canvas.capsule(neck, head, 1.0f * s, m.skin);
    // Head and face: a grin, eyes going two ways.
    canvas.circle(head.x, head.y, 3.4f * s, outline);
    canvas.circle(head.x, head.y, 3.0f * s, m.skin);
    canvas.circle(head.x - 1.1f * s, head.y - 0.6f * s, 0.75f * s, rgb(255, 255, 255));
    canvas.circle(head.x + 1.1f * s, head.y - 0.6f * s, 0.75f * s, rgb(255, 255, 255));
    canvas.circle(head.x - 1.3f * s, head.y - 0.8f * s, 0.38f * s, rgb(10, 10, 10));
    canvas.circle(head.x + 1.4f * s, head.y - 0.3f * s, 0.38f * s, rgb(10, 10, 10));
    if (m.open_mouth) {
        canvas.ellipse(head.x, head.y + 1.3f * s, 1.0f * s, 0.9f * s, rgb(120, 20, 30));
    } else {
        canvas.shade(head.x - 2 * s, head.y, head.x + 2 * s, head.y + 2.4f * s,
                     [&](float x, float y, Rgb& c, float& a) {
                         const float dx = (x - head.x) / (1.8f * s), dy = (y - head.y - 0.4f * s) / (1.6f * s);
                         const float r = dx * dx + dy * dy;
                         if (r > 1 || r < 0.55f || y < head.y + 0.5f * s) return false;
                         c = rgb(120, 20, 30);
                         a = 1;
                         return true;
                     });
    }
    if (m.hair_style == 1) {
        for (int i = 0; i < 9; ++i) {
            const float angle = PI * (0.15f + 0.7f * i / 8.0f);
            const Point root{head.x + std::cos(angle) * 2.6f * s, head.y - std::sin(angle) * 2.6f * s};
            const Point tip{head.x + std::cos(angle) * 5.4f * s, head.y - std::sin(angle) * 5.0f * s};
            canvas.capsule(root, tip, 0.45f * s, m.hair);
        }
    } else if (m.hair_style == 2) {
        // A paper hat folded from the morning paper, worn crosswise.
        canvas.polygon({{head.x - 5 * s, head.y - 2.2f * s},
                        {head.x + 5 * s, head.y - 2.2f * s},
                        {head.x + 1 * s, head.y - 7 * s},
                        {head.x - 1 * s, head.y - 7 * s}},
                       outline);
        canvas.polygon({{head.x - 4.3f * s, head.y - 2.6f * s},
                        {head.x + 4.3f * s, head.y - 2.6f * s},
                        {head.x + 0.7f * s, head.y - 6.4f * s},
                        {head.x - 0.7f * s, head.y - 6.4f * s}},
                       m.hair);
        canvas.rect(head.x - 3 * s, head.y - 4.2f * s, head.x + 3 * s, head.y - 3.8f * s, rgb(120, 120, 120));
    } else {
        canvas.ellipse(head.x - 3.1f * s, head.y, 0.8f * s, 1.2f * s, m.hair);
        canvas.ellipse(head.x + 3.1f * s, head.y, 0.8f * s, 1.2f * s, m.hair);
    }
}

void draw_football(Canvas& canvas, Point centre, float r) {
    canvas.circle(centre.x, centre.y, r + 0.6f, rgb(30, 30, 30));
    canvas.shade(centre.x - r, centre.y - r, centre.x + r, centre.y + r, [&](float x, float y, Rgb& c, float& a) {
        const float dx = (x - centre.x) / r, dy = (y - centre.y) / r;
        const float d2 = dx * dx + dy * dy;
        if (d2 > 1) return false;
        const float light = 0.75f + 0.25f * clamp01(1 - std::hypot(dx + 0.4f, dy + 0.4f));
        c = scale(rgb(250, 250, 250), light);
        // Dark patches: one in the middle and five around it, squeezed towards the rim.
        const float dz = std::sqrt(std::fmax(0.0f, 1 - d2));
        std::vector<std::array<float, 3>> patches{{0, 0, 1}};
        for (int i = 0; i < 5; ++i) {
            const float angle = i * 2 * PI / 5 + 0.3f;
            patches.push_back({std::cos(angle) * 0.89f, std::sin(angle) * 0.89f, 0.45f});
        }
        for (const auto& p : patches) {
            const float dot = dx * p[0] + dy * p[1] + dz * p[2];
            if (dot > 0.95f) c = scale(rgb(25, 25, 30), light);
        }
        a = 1;
        return true;
    });
}

RgbImage draw_ending() {
    Canvas canvas;
    const Point sun{38, 30};
    sky(canvas, rgb(70, 130, 220), rgb(190, 220, 250), 120, sun, rgb(255, 250, 220), 0.7f, 22);
    // The sun and its rays.
    for (int i = 0; i < 12; ++i) {
        const float angle = i * PI / 6 + 0.2f;
        canvas.capsule({sun.x + std::cos(angle) * 15, sun.y + std::sin(angle) * 15},
                       {sun.x + std::cos(angle) * 23, sun.y + std::sin(angle) * 23}, 1.3f, rgb(255, 230, 120), 0.8f);
    }
    canvas.circle(sun.x, sun.y, 12, rgb(255, 214, 90));
    canvas.circle(sun.x - 2, sun.y - 2, 8, rgb(255, 240, 160));
    // White clouds.
    canvas.shade(60, 0, 320, 70, [&](float x, float y, Rgb& c, float& a) {
        const float n = fbm(x * 0.02f, y * 0.05f, 61, 5);
        const float cloud = smooth(0.52f, 0.68f, n) * (1 - smooth(30, 66, y));
        if (cloud <= 0) return false;
        c = mix(rgb(255, 255, 255), rgb(200, 212, 232), smooth(0.6f, 0.8f, n) * 0.8f + 0.2f * (y / 60));
        a = cloud;
        return true;
    });
    // Distant trees behind the house.
    canvas.shade(0, 80, 320, 130, [&](float x, float y, Rgb& c, float& a) {
        const float top = 104 - 12 * fbm(x * 0.06f, 0, 71, 4);
        if (y < top) return false;
        c = mix(rgb(50, 110, 50), rgb(30, 80, 40), fbm(x * 0.2f, y * 0.2f, 72));
        a = 1;
        return true;
    });
    const Light day{rgb(210, 196, 170), rgb(236, 226, 204), rgb(150, 70, 50),
                    rgb(60, 70, 90),    rgb(120, 110, 100), false};
    draw_hospital(
        canvas, House{160, 122, 0.62f}, day, [](int, int) { return 0.0f; }, rgb(110, 150, 200));
    // The lawn of the yard, mown in stripes.
    canvas.shade(0, 120, 320, 200, [&](float x, float y, Rgb& c, float& a) {
        const bool stripe = int(std::floor((x - 160) * 0.8f / (y - 100) + 40)) % 2 == 0;
        c = stripe ? rgb(90, 170, 60) : rgb(76, 150, 52);
        c = mix(c, rgb(120, 190, 80), 0.3f * (1 - smooth(120, 200, y)));
        c = scale(c, 0.9f + 0.2f * fbm(x * 0.5f, y * 0.8f, 81, 3));
        a = 1;
        return true;
    });
    canvas.rect(0, 118, 320, 123, rgb(50, 110, 40));  // the hedge along the house
    for (float x = 2; x < 320; x += 6) canvas.circle(x, 119, 3.2f, rgb(44 + int(x) % 20, 100, 40));
    // A home-made goal of two posts, a crossbar and a net of string.
    const float gx0 = 238, gx1 = 312, gtop = 120, gbottom = 170;
    canvas.shade(gx0, gtop, gx1, gbottom, [&](float x, float y, Rgb& c, float& a) {
        const float u = std::fmod(x - gx0 + (y - gtop) * 0.3f, 4.0f), v = std::fmod(y - gtop, 4.0f);
        if (u > 0.5f && v > 0.5f) return false;
        c = rgb(235, 235, 235);
        a = 0.7f;
        return true;
    });
    canvas.rect(gx0 - 1.6f, gtop - 1.6f, gx1 + 1.6f, gtop, rgb(250, 250, 250));
    canvas.rect(gx0 - 1.6f, gtop - 1.6f, gx0, gbottom, rgb(250, 250, 250));
    canvas.rect(gx1, gtop - 1.6f, gx1 + 1.6f, gbottom, rgb(250, 250, 250));

    const Rgb skin = rgb(246, 200, 160);
    const Rgb gown = rgb(236, 240, 250);
    // The goalkeeper in his paper hat, arms wide.
    draw_madman(
        canvas,
        {{275, 157}, 1.3f, rgb(210, 226, 250), skin, rgb(240, 240, 230), {-9, -14}, {9, -14}, {-4, 11}, {4, 11}, 2});
    // One jumps for joy.
    draw_madman(canvas, {{212, 146},
                         1.45f,
                         gown,
                         rgb(226, 170, 130),
                         rgb(40, 30, 20),
                         {-5, -22},
                         {5, -22},
                         {-4, 8},
                         {4, 9},
                         1,
                         false,
                         true,
                         178});
    // One runs along in his straitjacket.
    draw_madman(
        canvas,
        {{92, 164}, 1.5f, rgb(250, 246, 232), skin, rgb(60, 40, 30), {0, 0}, {0, 0}, {-7, 10}, {6, 10}, 0, true, true});
    // One cheers from the side in a hat of his own.
    draw_madman(canvas, {{36, 172},
                         1.35f,
                         rgb(220, 236, 220),
                         skin,
                         rgb(230, 220, 120),
                         {-7, -21},
                         {7, -21},
                         {-3, 11},
                         {3, 11},
                         2,
                         false,
                         true});
    // The one who kicked: leg high, arms flung out.
    const Madman kicker{{150, 166}, 1.6f, gown,  skin, rgb(200, 110, 40), {-8, -4}, {6, -14}, {-2, 12},
                        {9, 5},     1,    false, true};
    draw_madman(canvas, kicker);
    // The new ball on its way to the goal, the air still whistling behind it.
    const Point foot = offset(kicker.hip, kicker.foot_right, kicker.size);
    const Point ball{196, 128};
    const float length = std::hypot(ball.x - foot.x, ball.y - foot.y);
    const Point across{-(ball.y - foot.y) / length * 3.2f, (ball.x - foot.x) / length * 3.2f};
    for (int i = -1; i <= 1; ++i) {
        const float t0 = 0.3f + 0.08f * std::abs(i), t1 = 0.74f;
        const Point a{foot.x + (ball.x - foot.x) * t0 + across.x * i, foot.y + (ball.y - foot.y) * t0 + across.y * i};
        const Point b{foot.x + (ball.x - foot.x) * t1 + across.x * i, foot.y + (ball.y - foot.y) * t1 + across.y * i};
        canvas.capsule(a, b, 0.55f, rgb(255, 255, 255), 0.85f);
    }
    draw_football(canvas, ball, 6);
    return canvas.image();
}

}  // namespace

int main(int argc, char** argv) {
    const std::string folder = argc > 1 ? argv[1] : "data";
    try {
        std::filesystem::create_directories(folder);
        kalvenkuru::tools::write_picture(folder + "/vansu", kalvenkuru::tools::quantize(draw_opening(), false));
        kalvenkuru::tools::write_picture(folder + "/vansu2", kalvenkuru::tools::quantize(draw_ending(), false));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "draw_pictures: %s\n", error.what());
        return 1;
    }
    return 0;
}
