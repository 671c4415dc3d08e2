// The device of the web page: the screens go to the page's canvas, keys come
// from the page's queue, tones are the page's square waves and time is the
// browser's. Waiting suspends the module, so the browser idles meanwhile.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "faces/told_page.hpp"
#include "pc/device.hpp"

namespace kalvenkuru {

// A key as the page sends it: the kind in the top byte (0 a character as its
// Unicode code, 1 an extended key as its scan code, 2 a key that types
// nothing), the code below. A character the code page lacks types nothing.
KeyEvent decode_key(int key);
// Not a key: the page's font setting has changed, and the text screen is
// drawn again in the font now chosen.
inline constexpr int REDRAW_KEY = 3 << 24;

class WebDevice : public Device {
public:
    void present(const TextScreen& screen) override;
    KeyEvent next_event() override;
    bool poll_event(KeyEvent& event) override;
    void tone(int frequency, int ticks) override;
    double clock() override;
    void sleep(double seconds) override;
    void set_graphics_mode() override;
    void set_text_mode() override;
    void present_graphics(const GraphicsScreen& screen) override;

    void text_cleared() override;
    void text_located(int row, int column) override;
    void text_written(std::string_view utf8, int colour) override;
    void text_line_ended() override;
    void waiting(Wait wait) override;
    void picture_described(std::string_view utf8) override;

    // Tells the reader what is left when the game has ended.
    void finish();

private:
    void tell(const std::string& news);
    // The page's key, drawing the text screen again for each redraw on the way.
    int key_from(int (*take)());

    std::optional<TextScreen> text_screen_;  // the text screen shown, or none in graphics mode

    std::vector<std::uint8_t> screen_;  // the whole screen without the cursor
    std::vector<std::uint8_t> cursor_;  // the part that differs with the cursor
    std::vector<std::uint32_t> cursor_pixels_;
    std::vector<std::uint8_t> frame_;
    std::vector<std::uint32_t> pixels_;
    std::string text_;
    ToldPage told_{false, MAZE_ARROW_KEYS};  // the game's text for the page's reader, as the plain face tells it
};

}  // namespace kalvenkuru
