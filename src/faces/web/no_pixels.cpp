// Until the shared renderer is in: black pixels.
#include <algorithm>

#include "platform/pixels/pixel_screen.hpp"

namespace kalvenkuru {
void render_text(const TextScreen&, bool, std::span<Pixel> pixels) { std::fill(pixels.begin(), pixels.end(), 0); }
void render_graphics(const GraphicsScreen&, std::span<Pixel> pixels) { std::fill(pixels.begin(), pixels.end(), 0); }
}  // namespace kalvenkuru
