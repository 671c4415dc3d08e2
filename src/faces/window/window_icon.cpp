#include "faces/window/window_icon.hpp"

#include "services/pixels/icon.hpp"

namespace kalvenkuru {

void show_window_icon(SDL_Window* window) {
    // Window managers scale it for title bars and task switchers; 64 pixels
    // is sharp in both without much to send.
    constexpr int SIZE = 64;
    std::vector<std::uint8_t> pixels = icon_pixels(SIZE);
    SDL_Surface* icon =
        SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), SIZE, SIZE, 32, SIZE * 4, SDL_PIXELFORMAT_RGBA32);
    if (icon == nullptr) return;
    SDL_SetWindowIcon(window, icon);
    SDL_FreeSurface(icon);
}

}  // namespace kalvenkuru
