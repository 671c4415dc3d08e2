/*
 * Starts from the surface's size and, on X11, cuts each side to what the X server reports for the
 * window; when a query fails, the surface's size stands.
 */
#include "faces/window/shown_size.hpp"

#include <SDL_syswm.h>

#include <algorithm>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(KALVENKURU_X11)
#include <X11/Xlib.h>
#endif

namespace kalvenkuru {

ShownSize shown_size(SDL_Window* window, const SDL_Surface& surface) {
    ShownSize size{surface.w, surface.h};
#if defined(SDL_VIDEO_DRIVER_X11) && defined(KALVENKURU_X11)
    SDL_SysWMinfo info;
    // SDL checks this version before it fills the structure, so it is set ahead of the query.
    SDL_VERSION(&info.version);
    if (SDL_GetWindowWMInfo(window, &info) && info.subsystem == SDL_SYSWM_X11) {
        XWindowAttributes attributes{};
        if (XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) {
            size.width = std::min(size.width, attributes.width);
            size.height = std::min(size.height, attributes.height);
        }
    }
#else
    (void)window;
#endif
    return size;
}

}  // namespace kalvenkuru
