/*
 * Scales an image into its area of a window surface, whole or in parts. ScaledBlit keeps the area
 * and a scaler made for it, so one object serves many frames of the same sizes. Both ways of
 * drawing go through draw_rows, which has the scaler make one row at a time and then writes it in
 * the surface's pixel format. A whole draw also blackens the surface around the image; drawing
 * parts leaves that alone and returns the rectangles it changed.
 */
#include "faces/window/scaled_blit.hpp"

#include <algorithm>
#include <cstring>
#include <vector>

namespace kalvenkuru {
namespace {

// The window's pixel for an image pixel, in the surface's own format.
class SurfaceColours {
public:
    explicit SurfaceColours(const SDL_PixelFormat& format) : format_(format) {}
    // RGB888 here is 32 bits with the top byte unused, so the image's 0xRRGGBB serves as it is;
    // ARGB8888 needs its alpha filled in to be opaque. Other formats are mapped by SDL, and the
    // last answer is kept because neighbouring pixels are often alike.
    Uint32 operator()(Pixel pixel) {
        switch (format_.format) {
            case SDL_PIXELFORMAT_RGB888:
                return pixel;
            case SDL_PIXELFORMAT_ARGB8888:
                return pixel | 0xFF000000u;
            default:
                if (pixel != last_pixel_) {
                    last_pixel_ = pixel;
                    last_ = SDL_MapRGB(&format_, Uint8(pixel >> 16), Uint8(pixel >> 8), Uint8(pixel));
                }
                return last_;
        }
    }

private:
    const SDL_PixelFormat& format_;
    // No 0xRRGGBB pixel has this value, so the first one is always mapped instead of taking the 0
    // in last_.
    Pixel last_pixel_ = 0xFFFFFFFFu;
    Uint32 last_ = 0;
};

void put(SDL_Surface& surface, int x, int y, Uint32 value) {
    // Rows are `pitch` bytes apart, which can be more than width times pixel size. Neither x nor y
    // is checked against the surface.
    auto* row = static_cast<Uint8*>(surface.pixels) + static_cast<std::size_t>(y) * surface.pitch;
    const int bytes = surface.format->BytesPerPixel;
    if (bytes == 4) {
        reinterpret_cast<Uint32*>(row)[x] = value;
    } else {
        // Copies just the low bytes of the value, 3 for a 24-bit surface, and needs no alignment,
        // which a 3-byte pixel would not have.
        std::memcpy(row + static_cast<std::size_t>(x) * bytes, &value,
                    static_cast<std::size_t>(bytes));  // little-endian
    }
}

// Window pixels [x0, x1) x [y0, y1), all inside `area`: the same scaler for
// whole frames and for parts, so a part drawn again matches what was there.
void draw_rows(SDL_Surface& surface, const Image& image, const PixelScaler& scaler, const Area& area, int x0, int x1,
               int y0, int y1) {
    SurfaceColours colour(*surface.format);
    std::vector<Pixel> row(static_cast<std::size_t>(std::max(0, x1 - x0)));
    for (int y = y0; y < y1; ++y) {
        // The scaler counts from the area's corner, not the window's: with the area at x 40,
        // window column 240 is its column 200.
        scaler.row(image, y - area.y, x0 - area.x, x1 - area.x, row.data());
        for (int x = x0; x < x1; ++x) put(surface, x, y, colour(row[x - x0]));
    }
}

class SurfaceLock {
public:
    // Some surfaces may be written only between lock and unlock; tying the two to a scope unlocks
    // on each way out.
    explicit SurfaceLock(SDL_Surface& surface) : surface_(surface) {
        if (SDL_MUSTLOCK(&surface_)) SDL_LockSurface(&surface_);
    }
    ~SurfaceLock() {
        if (SDL_MUSTLOCK(&surface_)) SDL_UnlockSurface(&surface_);
    }
    SurfaceLock(const SurfaceLock&) = delete;
    SurfaceLock& operator=(const SurfaceLock&) = delete;

private:
    SDL_Surface& surface_;
};

}  // namespace

// The scaler gets no negative size, while area_ keeps the size as given; both drawing methods
// return before using the scaler when either side is 0 or less.
ScaledBlit::ScaledBlit(int image_width, int image_height, const Area& area)
    : image_width_(image_width),
      image_height_(image_height),
      area_(area),
      scaler_(image_width, image_height, std::max(area.width, 0), std::max(area.height, 0)) {}

void ScaledBlit::draw(SDL_Surface& surface, const Image& image) const {
    // The fill stands before the lock, since SDL's own blits and fills are not to be made on a
    // locked surface. It runs even for an empty area, leaving a black window.
    SDL_FillRect(&surface, nullptr, SDL_MapRGB(surface.format, 0, 0, 0));
    if (area_.width <= 0 || area_.height <= 0) return;
    const SurfaceLock lock(surface);
    draw_rows(surface, image, scaler_, area_, area_.x, area_.x + area_.width, area_.y, area_.y + area_.height);
}

std::vector<SDL_Rect> ScaledBlit::draw_parts(SDL_Surface& surface, const Image& image,
                                             std::span<const Area> parts) const {
    std::vector<SDL_Rect> drawn;
    if (area_.width <= 0 || area_.height <= 0) return drawn;
    const SurfaceLock lock(surface);
    for (const Area& part : parts) {
        // Every window pixel that mixes in any pixel of the part.
        const AxisScale::Range columns = scaler_.columns().targets_of(part.x, part.x + part.width);
        const AxisScale::Range rows = scaler_.rows().targets_of(part.y, part.y + part.height);
        // A part can fall between window pixels when the image is shrunk, or be empty itself; then
        // nothing is drawn or reported.
        if (columns.end <= columns.first || rows.end <= rows.first) continue;
        // The ranges are relative to the area and exclude their ends: columns 200 to 216 with the
        // area at x 40 give x0 240, x1 256 and a rectangle 16 wide.
        const int x0 = area_.x + columns.first, x1 = area_.x + columns.end;
        const int y0 = area_.y + rows.first, y1 = area_.y + rows.end;
        draw_rows(surface, image, scaler_, area_, x0, x1, y0, y1);
        drawn.push_back({x0, y0, x1 - x0, y1 - y0});
    }
    return drawn;
}

// Builds the scaler for this one drawing; a ScaledBlit that is kept saves doing so for each frame.
void draw_scaled(SDL_Surface& surface, const Image& image, const Area& area) {
    ScaledBlit(image.width, image.height, area).draw(surface, image);
}

}  // namespace kalvenkuru
