#include "faces/window/window_device.hpp"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <ctime>
#include <deque>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "faces/window/desktop.hpp"
#include "faces/window/display_loss.hpp"
#include "faces/window/scaled_blit.hpp"
#include "faces/window/screen_cap.hpp"
#include "faces/window/shown_size.hpp"
#include "faces/window/stop_signals.hpp"
#include "faces/window/surface_parts.hpp"
#include "faces/window/window_icon.hpp"
#include "faces/window/window_keys.hpp"
#include "pc/time_of_day.hpp"
#include "services/audio/speaker.hpp"
#include "services/pixels/pixel_screen.hpp"
#include "services/pixels/text_frame.hpp"

namespace kalvenkuru {
namespace {

constexpr Uint64 BLINK_MS = static_cast<Uint64>(CURSOR_BLINK_SECONDS * 1000);
// Keys kept for the game beyond what it has taken; a flood beyond is dropped.
constexpr std::size_t KEYS_KEPT = 256;

// A key that closes the window after the game: not one held down and
// repeating, and not a modifier alone (as when the player switches windows).
bool closes_after_the_end(const SDL_KeyboardEvent& key) {
    const SDL_Scancode code = key.keysym.scancode;
    const bool modifier = (code >= SDL_SCANCODE_LCTRL && code <= SDL_SCANCODE_RGUI) || code == SDL_SCANCODE_MODE ||
                          code == SDL_SCANCODE_CAPSLOCK || code == SDL_SCANCODE_NUMLOCKCLEAR;
    return key.repeat == 0 && !modifier;
}

}  // namespace

struct WindowDevice::Impl {
    Impl(PixelShape shape, const Font& font);
    ~Impl();

    // Handles the events that are there, after waiting at most `timeout_ms`
    // for the first (-1: until one comes).
    void pump(int timeout_ms);
    void handle(const SDL_Event& event);
    // The whole window drawn again, or only the parts of the text screen's
    // picture that changed (the whole window if it shows something else).
    void redraw();
    void redraw_text(std::span<const Area> parts);
    void blink_if_due();
    // Milliseconds until the cursor blinks, or -1 when nothing blinks.
    int until_blink() const;
    void queue(const std::vector<KeyEvent>& keys);
    void toggle_full_screen();
    void show_text(const TextScreen& screen);

    StopSignals stops;  // first: taken before SDL's events start
    PixelShape shape;
    SDL_Window* window = nullptr;
    std::optional<DisplayLoss> display_loss;
    std::optional<SurfaceParts> surface_parts;  // gone before the window
    WindowKeys keys;
    std::deque<KeyEvent> queued;
    bool ended = false;
    bool game_over = false;  // the last screen stays until a key
    bool full_screen = false;

    bool graphics = false;
    TextFrame text;
    std::vector<Pixel> picture = std::vector<Pixel>(FRAME_BYTES);
    bool cursor_on = true;
    Uint64 next_blink = 0;
    // How the last whole frame was drawn, into a surface of what size, and
    // whether it showed the text screen: the parts drawn since go the same way.
    std::optional<ScaledBlit> blit;
    int drawn_width = 0, drawn_height = 0;
    bool text_drawn = false;
};

WindowDevice::Impl::Impl(PixelShape pixel_shape, const Font& text_font) : shape(pixel_shape), text(text_font) {
    // Desktops match the window with kalvenkuru.desktop by this name.
    SDL_SetHint("SDL_VIDEO_X11_WMCLASS", "kalvenkuru");
    // Wayland finds the desktop entry, and with it the icon, by this name.
    SDL_SetHint("SDL_VIDEO_WAYLAND_WMCLASS", KALVENKURU_APP_ID);
    SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
    const bool driver_chosen = std::getenv("SDL_VIDEODRIVER") != nullptr;
    const std::string desktops(desktop_names());
    if (const std::string reason = no_desktop_reason(); !driver_chosen && !reason.empty()) throw NoDisplay(reason);
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0)
        throw NoDisplay("no display to open the window on (" + desktops + "): " + SDL_GetError());
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver_chosen && !is_desktop_driver(driver ? driver : "")) {
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("no display to open the window on (" + desktops + ")");
    }
    // On X11 the window's own shared-memory image takes the frame, and a
    // blink sends only the cursor's cell; through a GL texture every blink
    // would draw and swap the whole window. The drivers without a screen
    // (offscreen, dummy) have a plain framebuffer of their own too, and so
    // does Windows's own driver, whose frame GDI copies to the window.
    const std::string_view name(driver ? driver : "");
    if (name == "x11" || name == "offscreen" || name == "dummy" || name == "windows")
        SDL_SetHintWithPriority(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", SDL_HINT_DEFAULT);
    SDL_DisplayMode desktop{};
    SDL_Rect usable{0, 0, 1024, 768};
    if (SDL_GetDesktopDisplayMode(0, &desktop) == 0) usable = {0, 0, desktop.w, desktop.h};
    SDL_GetDisplayUsableBounds(0, &usable);
    const Area size = first_window_size(usable.w, usable.h, shape);
    window = SDL_CreateWindow("Kalvenkuru", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.width, size.height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (window == nullptr) {
        const std::string error = SDL_GetError();
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
        throw NoDisplay("cannot open the window: " + error);
    }
    display_loss.emplace(window);
    surface_parts.emplace(window);
    SDL_SetWindowMinimumSize(window, FRAME_WIDTH, FRAME_HEIGHT);
    show_window_icon(window);
    SDL_StartTextInput();
    show_text(TextScreen{});
    stops.watch();
}

WindowDevice::Impl::~Impl() {
    stops.stop_watching();
    SDL_StopTextInput();
    surface_parts.reset();
    SDL_DestroyWindow(window);
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

void WindowDevice::Impl::redraw() {
    if (display_loss && display_loss->happened()) return;  // nothing left to draw on
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    const Image image = graphics ? Image{picture, FRAME_WIDTH, FRAME_HEIGHT} : text.image(cursor_on);
    // Full screen that the desktop did not give leaves the window as it was:
    // the picture is scaled into that.
    const ShownSize size = shown_size(window, *surface);
    const Area area = picture_area(size.width, size.height, image.width, image.height, shape);
    if (!blit || !blit->scales(image.width, image.height, area)) blit.emplace(image.width, image.height, area);
    blit->draw(*surface, image);
    drawn_width = surface->w;
    drawn_height = surface->h;
    text_drawn = !graphics;
    SDL_UpdateWindowSurface(window);
}

void WindowDevice::Impl::redraw_text(std::span<const Area> parts) {
    if (display_loss && display_loss->happened()) return;
    SDL_Surface* surface = SDL_GetWindowSurface(window);
    if (surface == nullptr) return;
    // A window of a new size is drawn whole, as its size-changed event would.
    if (!text_drawn || surface->w != drawn_width || surface->h != drawn_height) return redraw();
    const std::vector<SDL_Rect> changed = blit->draw_parts(*surface, text.image(cursor_on), parts);
    surface_parts->send(*surface, changed);
}

int WindowDevice::Impl::until_blink() const {
    if (graphics || game_over) return -1;
    const Uint64 now = SDL_GetTicks64();
    return now >= next_blink ? 0 : static_cast<int>(next_blink - now);
}

// A wait for events may end a few milliseconds before its time: a blink that
// close is due, or the early wake-up would be followed by a second one.
constexpr Uint64 BLINK_SLACK_MS = 5;

void WindowDevice::Impl::blink_if_due() {
    if (graphics || game_over || SDL_GetTicks64() + BLINK_SLACK_MS < next_blink) return;
    cursor_on = !cursor_on;
    next_blink = SDL_GetTicks64() + BLINK_MS;
    // Only the cursor's cell changes.
    const Area cell = text.cursor_area();
    if (cell.width > 0) redraw_text({&cell, 1});
}

void WindowDevice::Impl::show_text(const TextScreen& screen) {
    // The parts take in the cursor's cell: whichever phase the blink was
    // in, the cursor shows at once where the game waits.
    const std::vector<Area> parts = text.show(screen);
    cursor_on = true;
    next_blink = SDL_GetTicks64() + BLINK_MS;
    redraw_text(parts);
}

void WindowDevice::Impl::queue(const std::vector<KeyEvent>& events) {
    for (const KeyEvent& event : events)
        if (queued.size() < KEYS_KEPT) queued.push_back(event);
}

void WindowDevice::Impl::toggle_full_screen() {
    full_screen = !full_screen;
    SDL_SetWindowFullscreen(window, full_screen ? SDL_WINDOW_FULLSCREEN_DESKTOP : 0);
    SDL_ShowCursor(full_screen ? SDL_DISABLE : SDL_ENABLE);
    redraw();
}

void WindowDevice::Impl::handle(const SDL_Event& event) {
    switch (event.type) {
        case SDL_QUIT:
            ended = true;
            break;
        case SDL_WINDOWEVENT:
            switch (event.window.event) {
                case SDL_WINDOWEVENT_CLOSE:
                    ended = true;
                    break;
                case SDL_WINDOWEVENT_SIZE_CHANGED:
                case SDL_WINDOWEVENT_EXPOSED:
                case SDL_WINDOWEVENT_RESTORED:
                    // Larger than the screen, it is drawn once it is not.
                    if (!keep_within_screen(window)) redraw();
                    break;
                default:
                    break;
            }
            break;
        case SDL_KEYDOWN: {
            WindowCommand command = WindowCommand::None;
            queue(keys.key_down(event.key, command));
            if (command == WindowCommand::ToggleFullScreen) toggle_full_screen();
            if (game_over && command == WindowCommand::None && closes_after_the_end(event.key)) ended = true;
            break;
        }
        case SDL_KEYUP:
            queue(keys.key_up(event.key));
            break;
        case SDL_TEXTINPUT:
            queue(keys.text(event.text.text, static_cast<Uint16>(SDL_GetModState())));
            break;
        default:
            break;
    }
}

void WindowDevice::Impl::pump(int timeout_ms) {
    SDL_Event event;
    if (display_loss->next_event(event, timeout_ms)) handle(event);
    // The wait took in all the desktop had sent; the rest of it is in SDL's
    // queue, taken without asking the desktop again.
    while (SDL_PeepEvents(&event, 1, SDL_GETEVENT, SDL_FIRSTEVENT, SDL_LASTEVENT) > 0) handle(event);
    if (display_loss->happened()) {
        ended = true;  // as when the window closes
        return;
    }
    blink_if_due();
}

WindowDevice::WindowDevice(PixelShape shape, const Font& font) : impl_(std::make_unique<Impl>(shape, font)) {}

WindowDevice::~WindowDevice() = default;

void WindowDevice::present(const TextScreen& screen) {
    // The text screen is not seen in graphics mode.
    if (!impl_->graphics) impl_->show_text(screen);
}

KeyEvent WindowDevice::next_event() {
    Impl& d = *impl_;
    for (;;) {
        if (d.ended) return KeyEvent::input_ended();
        if (!d.queued.empty()) {
            const KeyEvent event = d.queued.front();
            d.queued.pop_front();
            return event;
        }
        d.pump(d.until_blink());
    }
}

bool WindowDevice::poll_event(KeyEvent& event) {
    Impl& d = *impl_;
    if (!d.ended && d.queued.empty()) d.pump(0);
    if (d.ended) {
        event = KeyEvent::input_ended();
        return true;
    }
    if (d.queued.empty()) return false;
    event = d.queued.front();
    d.queued.pop_front();
    return true;
}

void WindowDevice::keep_last_screen(const std::string& title) {
    Impl& d = *impl_;
    d.pump(0);  // what was typed before the end was meant for the game
    if (d.ended) return;
    d.game_over = true;
    set_window_title(d.window, title);
    d.cursor_on = false;  // nothing waits at the cursor any more
    d.redraw();
    while (!d.ended) d.pump(-1);
}

void WindowDevice::tone(int frequency, int ticks) { speaker_tone(frequency, ticks); }

double WindowDevice::clock() { return time_of_day(); }

// Keys typed meanwhile are kept, the cursor goes on blinking, and closing the
// window ends the sleep at once.
void WindowDevice::sleep(double seconds) {
    Impl& d = *impl_;
    const Uint64 until = SDL_GetTicks64() + static_cast<Uint64>(std::max(0.0, seconds) * 1000 + 0.5);
    while (!d.ended) {
        const Uint64 now = SDL_GetTicks64();
        if (now >= until) return;
        int timeout = static_cast<int>(until - now);
        const int blink = d.until_blink();
        if (blink >= 0) timeout = std::min(timeout, blink);
        d.pump(timeout);
    }
}

void WindowDevice::set_graphics_mode() {
    Impl& d = *impl_;
    d.graphics = true;
    std::fill(d.picture.begin(), d.picture.end(), Pixel{0});
    d.redraw();
}

void WindowDevice::present_graphics(const GraphicsScreen& screen) {
    Impl& d = *impl_;
    if (!d.graphics) return;
    render_graphics(screen, d.picture);
    d.redraw();
}

void WindowDevice::set_text_mode() {
    impl_->graphics = false;
    // The mode switch clears the text screen, as on the PC.
    impl_->show_text(TextScreen{});
}

int WindowDevice::stop_signal() const { return impl_->stops.stop_signal(); }
bool WindowDevice::display_lost() const { return impl_->display_loss && impl_->display_loss->happened(); }
std::string WindowDevice::title() const { return SDL_GetWindowTitle(impl_->window); }

}  // namespace kalvenkuru
