// The device players use: the text screen and keyboard of a real terminal
// through ncurses, pictures through chafa and tones through SDL2 audio.
#pragma once

#include <memory>
#include <optional>

#include "faces/terminal/picture_view.hpp"
#include "pc/device.hpp"

namespace kalvenkuru {

struct TerminalSettings {
    // The form the pictures take; without one, the terminal is asked at start-up.
    std::optional<PictureForm> pictures;
    // The terminal's bell rings for a tone where no sound device opens.
    bool bell = true;
};

class TerminalDevice : public Device {
public:
    // Takes over the terminal on standard input and output.
    explicit TerminalDevice(const TerminalSettings& settings = {});
    // Gives the terminal back as it was found and leaves the game's last screen
    // readable above the shell prompt.
    ~TerminalDevice() override;

    TerminalDevice(const TerminalDevice&) = delete;
    TerminalDevice& operator=(const TerminalDevice&) = delete;

    void present(const TextScreen& screen) override;
    KeyEvent next_event() override;
    bool poll_event(KeyEvent& event) override;
    void tone(int frequency, int ticks) override;
    double clock() override;
    void sleep(double seconds) override;
    void set_graphics_mode() override;
    void set_text_mode() override;
    void present_graphics(const GraphicsScreen& screen) override;
    void picture_described(std::string_view utf8) override;

    // The form the pictures take in this terminal.
    PictureForm picture_form() const;

    // The signal (SIGINT, SIGTERM, SIGHUP, SIGQUIT) that asked the game to stop, or 0.
    int stop_signal() const;

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace kalvenkuru
