// The device of the window face: the text screen and the VGA frame drawn by
// the pixel renderer into a desktop window through SDL2 video, the keyboard
// through SDL's key and text events, tones through the SDL2 speaker. A stop
// signal ends the input as closing the window does.
#pragma once

#include <memory>
#include <stdexcept>
#include <string>

#include "faces/window/window_layout.hpp"
#include "pc/device.hpp"
#include "services/pixels/font_8x16.hpp"

namespace kalvenkuru {

// There is no desktop to open the window on.
struct NoDisplay : std::runtime_error {
    using std::runtime_error::runtime_error;
};

class WindowDevice : public Device {
public:
    // Opens the window; throws NoDisplay without X11 or Wayland (or the
    // driver SDL_VIDEODRIVER names).
    // Its text screen is drawn in `font`.
    explicit WindowDevice(PixelShape shape = PixelShape::Monitor, const Font& font = TERMINUS_BOLD_8X16);
    ~WindowDevice() override;

    WindowDevice(const WindowDevice&) = delete;
    WindowDevice& operator=(const WindowDevice&) = delete;

    void present(const TextScreen& screen) override;
    KeyEvent next_event() override;
    bool poll_event(KeyEvent& event) override;
    void tone(int frequency, int ticks) override;
    double clock() override;
    void sleep(double seconds) override;
    void set_graphics_mode() override;
    void set_text_mode() override;
    void present_graphics(const GraphicsScreen& screen) override;

    // The game has ended by itself: its last screen stays in the window,
    // titled `title`, until the player presses a key (Shift, Ctrl and the like
    // alone do not count, nor keys typed before the end) or closes the
    // window, or a stop signal comes. At once when the window is closed.
    void keep_last_screen(const std::string& title);

    // The stop signal that ended the game, or 0 (a closed window, the menu).
    int stop_signal() const;
    // The display went away under the window, which closed as if the desktop
    // had closed it; nothing more is shown.
    bool display_lost() const;
    // The window's title, as the desktop shows it.
    std::string title() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kalvenkuru
