#include "faces/terminal/picture_cells.hpp"

#include <algorithm>
#include <array>
#include <limits>
#include <span>

#include "faces/terminal/colour_difference.hpp"

namespace kalvenkuru {
namespace {

// The first 16 colours as chafa takes them for a terminal that does not tell
// its own: between the PC's and xterm's, which most terminals' lie about.
constexpr std::uint32_t FIRST_SIXTEEN[16] = {0x000000, 0x800000, 0x007000, 0x707000, 0x000070, 0x700070,
                                             0x007070, 0xC0C0C0, 0x404040, 0xFF0000, 0x00FF00, 0xFFFF00,
                                             0x0000FF, 0xFF00FF, 0x00FFFF, 0xFFFFFF};

// A colour the picture may be drawn in.
struct Ink {
    Linear light;
    Oklab seen;
    std::uint8_t number = 0;
};

// The numbers a form draws in: with 256 colours only those the same on every
// terminal, the colour cube and the greys.
std::pair<int, int> numbers_of(PictureForm form) {
    switch (form) {
        case PictureForm::Colour8Symbols:
            return {0, 8};
        case PictureForm::Colour16Symbols:
            return {0, 16};
        default:
            return {16, 256};
    }
}

std::vector<Ink> inks_of(PictureForm form) {
    const auto [first, end] = numbers_of(form);
    std::vector<Ink> inks;
    for (int number = first; number < end; ++number) {
        const Linear light = linear_of(palette_colour(form, number));
        inks.push_back({light, oklab_of(light), static_cast<std::uint8_t>(number)});
    }
    // By lightness, for the search from the nearest outwards.
    std::sort(inks.begin(), inks.end(), [](const Ink& x, const Ink& y) { return x.seen.lightness < y.seen.lightness; });
    return inks;
}

// How the cells are chosen and what is carried on, by form. Carrying all
// that a cell misses makes a snow of single bright cells; most of a
// cell's lightness is carried, less of its hue, which the terminal's few
// colours seldom have. With 8 colours there is no grey between black and
// light grey, and the nearest in lightness to a grey-blue wall is teal: hue
// counts for more there, so that the wall becomes a mix of grey, navy and
// black. The text console has no shades, only cells beside each other to
// mix, and less is carried. (The figures and pictures that chose these:
// bench/terminal_colours.)
struct Mixing {
    double carried;      // share of the missing light carried on
    double hue_carried;  // of that, the share of its hue
    double hue_weight;   // of a difference in hue beside one in lightness
};

Mixing mixing_of(PictureForm form, bool console_font) {
    if (form == PictureForm::Colour8Symbols) return console_font ? Mixing{0.7, 0.2, 1} : Mixing{0.9, 0.2, 3};
    return {0.8, 0.3, 1};
}

// The square of the distance in OKLab, hue weighed.
double apart(const Oklab& x, const Oklab& y, double hue_weight) {
    const double l = x.lightness - y.lightness, a = x.a - y.a, b = x.b - y.b;
    return l * l + hue_weight * (a * a + b * b);
}

Linear mixed(const Linear& pen, const Linear& paper, double share) {
    return {pen.red * share + paper.red * (1 - share), pen.green * share + paper.green * (1 - share),
            pen.blue * share + paper.blue * (1 - share)};
}

Oklab mean_of(std::span<const Oklab> colours) {
    Oklab mean;
    for (const Oklab& c : colours) {
        mean.lightness += c.lightness / colours.size();
        mean.a += c.a / colours.size();
        mean.b += c.b / colours.size();
    }
    return mean;
}

// A cell's quarters: 0 upper left, 1 upper right, 2 lower left, 3 lower right.
constexpr int QUARTERS = 4;
using Quarters = std::array<Linear, QUARTERS>;

// Symbols by the quarters they draw in their pen (bit 1 << quarter); each
// shape once, the others being these with pen and paper swapped.
struct Shape {
    int pen_quarters;
    char32_t symbol;
};
constexpr Shape QUARTER_BLOCKS[] = {{0, U' '},      {1, U'\u2598'}, {2, U'\u259D'}, {3, U'\u2580'},
                                    {4, U'\u2596'}, {5, U'\u258C'}, {6, U'\u259E'}, {7, U'\u259B'}};
constexpr Shape HALF_BLOCKS[] = {{0, U' '}, {3, U'\u2580'}, {5, U'\u258C'}};

// The shades, by their pen's share of the cell.
struct Shade {
    double share;
    char32_t symbol;
};
constexpr Shade SHADES[] = {{0.25, U'\u2591'}, {0.5, U'\u2592'}, {0.75, U'\u2593'}};

struct Choice {
    double error = std::numeric_limits<double>::infinity();
    char32_t symbol = U' ';
    const Ink* pen = nullptr;
    const Ink* paper = nullptr;
    double pen_share = 0;  // of the cell's light
};

class CellChooser {
public:
    CellChooser(PictureForm form, bool console_font)
        : inks_(inks_of(form)),
          hue_weight_(mixing_of(form, console_font).hue_weight),
          shapes_(console_font ? std::span<const Shape>(HALF_BLOCKS) : std::span<const Shape>(QUARTER_BLOCKS)),
          shades_(!console_font),
          mixes_(inks_.size()) {}

    Choice choose(const Quarters& light) {
        std::array<Oklab, QUARTERS> seen;
        for (int q = 0; q < QUARTERS; ++q) seen[q] = oklab_of(light[q]);
        // The colours worth trying: those nearest the cell's mean, for the
        // shades, and those nearest each quarter, for the blocks.
        const Oklab mean = mean_of(seen);
        nearest_few(mean, CANDIDATES);
        const std::size_t near_mean = candidates_.size();
        for (const Oklab& colour : seen) {
            const Ink* ink = &nearest(colour);
            if (std::find(candidates_.begin(), candidates_.end(), ink) == candidates_.end()) candidates_.push_back(ink);
        }
        Choice best;
        for (const Shape& shape : shapes_) consider_shape(shape, seen, best);
        if (shades_) consider_shades(seen, mean, std::span(candidates_).first(near_mean), best);
        return best;
    }

private:
    // The inks from the one nearest `colour` outwards, nearest first, until
    // `enough` says to stop: it is given each ink's distance and the least
    // that any ink not yet seen can be, which is in lightness alone.
    template <typename Enough>
    void search(const Oklab& colour, Enough enough) const {
        auto above = std::lower_bound(inks_.begin(), inks_.end(), colour.lightness,
                                      [](const Ink& ink, double lightness) { return ink.seen.lightness < lightness; });
        auto below = above;
        while (above != inks_.end() || below != inks_.begin()) {
            const double up = above != inks_.end() ? above->seen.lightness - colour.lightness : 2;
            const double down = below != inks_.begin() ? colour.lightness - std::prev(below)->seen.lightness : 2;
            const Ink& ink = up < down ? *above++ : *--below;
            const double least = std::min(up, down);
            if (enough(ink, apart(ink.seen, colour, hue_weight_), least * least)) return;
        }
    }

    const Ink& nearest(const Oklab& colour) const {
        const Ink* best = nullptr;
        double best_distance = std::numeric_limits<double>::infinity();
        search(colour, [&](const Ink& ink, double distance, double least) {
            if (least > best_distance) return true;
            if (distance < best_distance) best = &ink, best_distance = distance;
            return false;
        });
        return *best;
    }

    // The `count` inks nearest `colour`, into candidates_.
    void nearest_few(const Oklab& colour, std::size_t count) {
        distances_.clear();
        candidates_.clear();
        search(colour, [&](const Ink& ink, double distance, double least) {
            if (candidates_.size() == count && least > distances_.back()) return true;
            auto at = std::upper_bound(distances_.begin(), distances_.end(), distance);
            if (candidates_.size() == count) {
                if (at == distances_.end()) return false;
                distances_.pop_back();
                candidates_.pop_back();
            }
            candidates_.insert(candidates_.begin() + (at - distances_.begin()), &ink);
            distances_.insert(at, distance);
            return false;
        });
    }

    const Ink& nearest_candidate(const Oklab& colour) const {
        return **std::min_element(candidates_.begin(), candidates_.end(), [&](const Ink* x, const Ink* y) {
            return apart(x->seen, colour, hue_weight_) < apart(y->seen, colour, hue_weight_);
        });
    }

    // The best pen for the shape's quarters is the colour nearest their mean,
    // the best paper likewise for the rest.
    void consider_shape(const Shape& shape, const std::array<Oklab, QUARTERS>& seen, Choice& best) const {
        std::array<Oklab, QUARTERS> pen_part, paper_part;
        std::size_t pens = 0, papers = 0;
        for (int q = 0; q < QUARTERS; ++q) {
            if (shape.pen_quarters & (1 << q))
                pen_part[pens++] = seen[q];
            else
                paper_part[papers++] = seen[q];
        }
        const Ink& paper = nearest_candidate(mean_of(std::span(paper_part).first(papers)));
        const Ink& pen = pens ? nearest_candidate(mean_of(std::span(pen_part).first(pens))) : paper;
        double error = 0;
        for (int q = 0; q < QUARTERS; ++q)
            error += apart(seen[q], shape.pen_quarters & (1 << q) ? pen.seen : paper.seen, hue_weight_);
        if (error < best.error) best = {error, shape.symbol, &pen, &paper, static_cast<double>(pens) / QUARTERS};
    }

    // A shade shows one even colour, its pen's and paper's light mixed: tried
    // for the pairs among the colours nearest the cell's.
    void consider_shades(const std::array<Oklab, QUARTERS>& seen, const Oklab& mean, std::span<const Ink* const> inks,
                         Choice& best) {
        double spread = 0;
        for (const Oklab& colour : seen) spread += apart(colour, mean, hue_weight_);
        if (spread >= best.error) return;
        for (std::size_t i = 0; i < inks.size(); ++i) {
            for (std::size_t j = i + 1; j < inks.size(); ++j) {
                for (std::size_t s = 0; s < std::size(SHADES); ++s) {
                    const double error = spread + QUARTERS * apart(mix_of(*inks[i], *inks[j], s), mean, hue_weight_);
                    if (error < best.error) best = {error, SHADES[s].symbol, inks[i], inks[j], SHADES[s].share};
                }
            }
        }
    }

    // The mix of two colours in a shade, as the eye sees it; worked out once,
    // a pen's mixes kept once it is first mixed.
    const Oklab& mix_of(const Ink& pen, const Ink& paper, std::size_t shade) {
        std::vector<Oklab>& mixes = mixes_[static_cast<std::size_t>(&pen - inks_.data())];
        if (mixes.empty()) mixes.resize(inks_.size() * std::size(SHADES), Oklab{UNKNOWN, 0, 0});
        Oklab& mix = mixes[static_cast<std::size_t>(&paper - inks_.data()) * std::size(SHADES) + shade];
        if (mix.lightness == UNKNOWN) mix = oklab_of(mixed(pen.light, paper.light, SHADES[shade].share));
        return mix;
    }

    static constexpr std::size_t CANDIDATES = 12;
    static constexpr double UNKNOWN = -1;
    const std::vector<Ink> inks_;
    const double hue_weight_;
    const std::span<const Shape> shapes_;
    const bool shades_;
    std::vector<std::vector<Oklab>> mixes_;
    std::vector<const Ink*> candidates_;
    std::vector<double> distances_;
};

// What of the light a cell meant to show and did not is carried on.
Linear carried(const Linear& meant, const Linear& shown, const Mixing& mixing) {
    const Linear missing = {meant.red - shown.red, meant.green - shown.green, meant.blue - shown.blue};
    const double lightness = 0.2126 * missing.red + 0.7152 * missing.green + 0.0722 * missing.blue;
    const auto part = [&](double value) {
        return mixing.carried * (lightness + mixing.hue_carried * (value - lightness));
    };
    return {part(missing.red), part(missing.green), part(missing.blue)};
}

// The picture's light over each quarter of each cell, row by row.
std::vector<Quarters> quarters_of(const GraphicsScreen& screen, int columns, int rows) {
    std::array<Linear, 256> colours;
    for (int i = 0; i < 256; ++i) {
        const std::uint32_t rgb = std::uint32_t{dac_to_8bit(screen.dac[i * 3])} << 16 |
                                  std::uint32_t{dac_to_8bit(screen.dac[i * 3 + 1])} << 8 |
                                  dac_to_8bit(screen.dac[i * 3 + 2]);
        colours[i] = linear_of(rgb);
    }
    // The frame's pixels from `start` up to `end` of `count` equal parts of `size`.
    const auto span = [](int part, int count, int size) {
        const int start = part * size / count;
        return std::pair{start, std::max(start + 1, (part + 1) * size / count)};
    };
    std::vector<Quarters> quarters(static_cast<std::size_t>(columns) * rows);
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            for (int q = 0; q < QUARTERS; ++q) {
                const auto [x0, x1] = span(column * 2 + q % 2, columns * 2, FRAME_WIDTH);
                const auto [y0, y1] = span(row * 2 + q / 2, rows * 2, FRAME_HEIGHT);
                Linear sum;
                for (int y = y0; y < y1; ++y) {
                    for (int x = x0; x < x1; ++x) {
                        const Linear& c = colours[screen.frame[static_cast<std::size_t>(y) * FRAME_WIDTH + x]];
                        sum = {sum.red + c.red, sum.green + c.green, sum.blue + c.blue};
                    }
                }
                const double pixels = static_cast<double>((x1 - x0) * (y1 - y0));
                quarters[static_cast<std::size_t>(row) * columns + column][q] = {sum.red / pixels, sum.green / pixels,
                                                                                 sum.blue / pixels};
            }
        }
    }
    return quarters;
}

}  // namespace

std::uint32_t palette_colour(PictureForm form, int number) {
    const auto [first, end] = numbers_of(form);
    number = std::clamp(number, first == 16 ? 0 : first, end - 1);
    if (number < 16) return FIRST_SIXTEEN[number];
    if (number >= 232) {
        const std::uint32_t grey = 8 + 10 * static_cast<std::uint32_t>(number - 232);
        return grey << 16 | grey << 8 | grey;
    }
    constexpr std::uint32_t LEVELS[] = {0, 95, 135, 175, 215, 255};
    const int cube = number - 16;
    return LEVELS[cube / 36] << 16 | LEVELS[cube / 6 % 6] << 8 | LEVELS[cube % 6];
}

std::vector<PaletteCell> palette_cells(const GraphicsScreen& screen, int columns, int rows, PictureForm form,
                                       bool console_font) {
    std::vector<Quarters> wanted = quarters_of(screen, columns, rows);
    CellChooser chooser(form, console_font);
    const Mixing mixing = mixing_of(form, console_font);
    std::vector<PaletteCell> cells(wanted.size());
    // Each row in turn, every other one from the right, so that what is
    // carried on leaves no drift to one side (Floyd and Steinberg's shares).
    for (int row = 0; row < rows; ++row) {
        const bool leftwards = row % 2;
        const int step = leftwards ? -1 : 1;
        for (int i = 0; i < columns; ++i) {
            const int column = leftwards ? columns - 1 - i : i;
            Quarters& want = wanted[static_cast<std::size_t>(row) * columns + column];
            for (Linear& light : want)
                light = {std::clamp(light.red, 0.0, 1.0), std::clamp(light.green, 0.0, 1.0),
                         std::clamp(light.blue, 0.0, 1.0)};
            const Choice choice = chooser.choose(want);
            cells[static_cast<std::size_t>(row) * columns + column] = {choice.symbol, choice.pen->number,
                                                                       choice.paper->number};

            const Linear shown = mixed(choice.pen->light, choice.paper->light, choice.pen_share);
            const Linear meant = [&] {
                Linear sum;
                for (const Linear& light : want)
                    sum = {sum.red + light.red / QUARTERS, sum.green + light.green / QUARTERS,
                           sum.blue + light.blue / QUARTERS};
                return sum;
            }();
            const Linear missing = carried(meant, shown, mixing);
            const auto carry = [&](int dx, int dy, double share) {
                const int x = column + dx * step, y = row + dy;
                if (x < 0 || x >= columns || y >= rows) return;
                for (Linear& light : wanted[static_cast<std::size_t>(y) * columns + x])
                    light = {light.red + missing.red * share, light.green + missing.green * share,
                             light.blue + missing.blue * share};
            };
            carry(1, 0, 7.0 / 16);
            carry(-1, 1, 3.0 / 16);
            carry(0, 1, 5.0 / 16);
            carry(1, 1, 1.0 / 16);
        }
    }
    return cells;
}

}  // namespace kalvenkuru
