// Rendered pixels to and from PNG files, for golden screens and screenshots.
#pragma once

#include <png.h>

#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru::testing {

// Pixels lie row after row as 0xRRGGBB with no padding, so at(2, 1) in an image 9 wide reads index
// 11. at() checks no range: both coordinates must lie inside the image.
struct PixelImage {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;
    Pixel at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }
    friend bool operator==(const PixelImage&, const PixelImage&) = default;
};

inline bool write_pixel_png(const std::string& path, const PixelImage& image) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    png.width = static_cast<png_uint_32>(image.width);
    png.height = static_cast<png_uint_32>(image.height);
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes;
    bytes.reserve(image.pixels.size() * 3);
    for (Pixel p : image.pixels) {
        // The cast keeps only the low 8 bits after each shift: 0xAA5500 goes out as AA, 55, 00,
        // and anything above bit 23 is dropped.
        bytes.push_back(static_cast<png_byte>(p >> 16));
        bytes.push_back(static_cast<png_byte>(p >> 8));
        bytes.push_back(static_cast<png_byte>(p));
    }
    // A row stride of 0 tells libpng that the rows are tightly packed.
    return png_image_write_to_file(&png, path.c_str(), 0, bytes.data(), 0, nullptr) != 0;
}

inline std::optional<PixelImage> read_pixel_png(const std::string& path) {
    png_image png{};
    png.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_file(&png, path.c_str())) return std::nullopt;
    // This must come after the header is read, which fills in the file's own format, and before
    // PNG_IMAGE_SIZE, which counts the bytes from it. finish_read then converts whatever the file
    // held to three bytes a pixel.
    png.format = PNG_FORMAT_RGB;
    std::vector<png_byte> bytes(PNG_IMAGE_SIZE(png));
    if (!png_image_finish_read(&png, nullptr, bytes.data(), 0, nullptr)) {
        png_image_free(&png);
        return std::nullopt;
    }
    PixelImage image{static_cast<int>(png.width), static_cast<int>(png.height), {}};
    image.pixels.reserve(bytes.size() / 3);
    for (std::size_t i = 0; i + 2 < bytes.size(); i += 3)
        image.pixels.push_back(Pixel(bytes[i]) << 16 | Pixel(bytes[i + 1]) << 8 | bytes[i + 2]);
    return image;
}

inline PixelImage rendered_text(const TextScreen& screen, bool cursor_visible = false,
                                const Font& font = TERMINUS_BOLD_8X16) {
    // The renderer fills a buffer it is handed, so the pixels get their full size first.
    PixelImage image{TEXT_WIDTH, TEXT_HEIGHT, std::vector<Pixel>(std::size_t(TEXT_WIDTH) * TEXT_HEIGHT)};
    render_text(screen, cursor_visible, image.pixels, font);
    return image;
}

inline PixelImage rendered_graphics(const GraphicsScreen& screen) {
    // The frame holds one colour number per pixel, so FRAME_BYTES is also the number of pixels.
    PixelImage image{FRAME_WIDTH, FRAME_HEIGHT, std::vector<Pixel>(FRAME_BYTES)};
    render_graphics(screen, image.pixels);
    return image;
}

}  // namespace kalvenkuru::testing
