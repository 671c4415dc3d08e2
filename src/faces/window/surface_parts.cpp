#include "faces/window/surface_parts.hpp"

#include <SDL_syswm.h>

#if defined(SDL_VIDEO_DRIVER_X11) && defined(KALVENKURU_X11)
#include <X11/Xlib.h>
#include <X11/Xutil.h>
#define KALVENKURU_SEND_X11
#endif

namespace kalvenkuru {

#ifdef KALVENKURU_SEND_X11
namespace {

// Beyond this many pixels SDL's update, through shared memory, costs less
// than copying the pixels into the connection (a cell of 4:3 at 1920 x 1440
// is 24 x 58 pixels).
constexpr long PIXELS_COPIED_AT_MOST = 64L * 1024;

}  // namespace

struct SurfaceParts::X11 {
    Display* display = nullptr;
    ::Window window = 0;
    Visual* visual = nullptr;
    int depth = 0;
    GC gc = nullptr;

    ~X11() {
        if (gc != nullptr) XFreeGC(display, gc);
    }

    // The surface's pixels as an image of the window's visual, or false where
    // the surface is not laid out as the X server takes such an image.
    bool send(const SDL_Surface& surface, std::span<const SDL_Rect> parts) {
        XImage* image =
            XCreateImage(display, visual, static_cast<unsigned>(depth), ZPixmap, 0, static_cast<char*>(surface.pixels),
                         static_cast<unsigned>(surface.w), static_cast<unsigned>(surface.h), 32, surface.pitch);
        if (image == nullptr) return false;
        const bool fits = image->bits_per_pixel == surface.format->BitsPerPixel &&
                          image->bytes_per_line == surface.pitch && image->red_mask == surface.format->Rmask &&
                          image->green_mask == surface.format->Gmask && image->blue_mask == surface.format->Bmask;
        // The pixels are in this machine's order, whatever the server's is.
        image->byte_order = SDL_BYTEORDER == SDL_LIL_ENDIAN ? LSBFirst : MSBFirst;
        if (fits) {
            for (const SDL_Rect& part : parts)
                XPutImage(display, window, gc, image, part.x, part.y, part.x, part.y, static_cast<unsigned>(part.w),
                          static_cast<unsigned>(part.h));
            XFlush(display);
        }
        image->data = nullptr;  // the surface's own
        XDestroyImage(image);
        return fits;
    }
};
#else
struct SurfaceParts::X11 {
    bool send(const SDL_Surface&, std::span<const SDL_Rect>) { return false; }
};
#endif

SurfaceParts::SurfaceParts(SDL_Window* window) : window_(window) {
#ifdef KALVENKURU_SEND_X11
    SDL_SysWMinfo info;
    SDL_VERSION(&info.version);
    if (!SDL_GetWindowWMInfo(window, &info) || info.subsystem != SDL_SYSWM_X11) return;
    XWindowAttributes attributes{};
    if (!XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes)) return;
    x11_ = std::make_unique<X11>();
    x11_->display = info.info.x11.display;
    x11_->window = info.info.x11.window;
    x11_->visual = attributes.visual;
    x11_->depth = attributes.depth;
    XGCValues values{};
    values.graphics_exposures = False;
    x11_->gc = XCreateGC(x11_->display, x11_->window, GCGraphicsExposures, &values);
#endif
}

SurfaceParts::~SurfaceParts() = default;

void SurfaceParts::send(const SDL_Surface& surface, std::span<const SDL_Rect> parts) {
    if (parts.empty()) return;
    long pixels = 0;
    for (const SDL_Rect& part : parts) pixels += static_cast<long>(part.w) * part.h;
#ifdef KALVENKURU_SEND_X11
    if (x11_ && pixels <= PIXELS_COPIED_AT_MOST && x11_->send(surface, parts)) return;
#else
    (void)surface;
    (void)pixels;
#endif
    SDL_UpdateWindowSurfaceRects(window_, parts.data(), static_cast<int>(parts.size()));
}

}  // namespace kalvenkuru
