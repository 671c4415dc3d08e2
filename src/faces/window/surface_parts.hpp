// Parts of the window's drawing surface sent to the desktop. SDL's own update
// of a part waits for the X server to answer after every image it sends, a
// second wake-up for every blink of the cursor while the game waits. On X11
// the small parts a key or a blink changes go instead as images copied into
// the X connection, which nothing waits for; larger ones, and every other
// desktop, go through SDL's update.
#pragma once

#include <SDL.h>

#include <memory>
#include <span>

namespace kalvenkuru {

class SurfaceParts {
public:
    explicit SurfaceParts(SDL_Window* window);
    ~SurfaceParts();
    SurfaceParts(const SurfaceParts&) = delete;
    SurfaceParts& operator=(const SurfaceParts&) = delete;

    // Sends these parts of `surface`, the window's surface, to the desktop.
    void send(const SDL_Surface& surface, std::span<const SDL_Rect> parts);

private:
    struct X11;
    SDL_Window* window_;
    std::unique_ptr<X11> x11_;
};

}  // namespace kalvenkuru
