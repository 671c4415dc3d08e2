/*
 * Draws the game's screens into RGBA buffers for the page, decodes the page's keys and passes on
 * the text for its screen reader. A text screen is kept as it is presented, so that a change of
 * font met while a key is being fetched can draw it again; graphics mode forgets it. Text gathers
 * in told_ as the game writes it and goes to the page when the game waits, sleeps or finishes. The
 * pixel buffers are members used again from frame to frame, and pixels_ serves both modes.
 */
#include "faces/web/web_device.hpp"

#include <algorithm>
#include <array>

#include "faces/web/page_bridge.hpp"
#include "pc/code_page.hpp"
#include "services/pixels/pixel_screen.hpp"

namespace kalvenkuru {
namespace {

// 0xRRGGBB pixels to the canvas's RGBA bytes.
void to_rgba(const std::vector<Pixel>& pixels, std::vector<std::uint8_t>& rgba) {
    // Each pixel becomes four bytes, red first: 0x123456 gives 12 34 56 FF. The last is the alpha,
    // and FF makes the pixel opaque.
    rgba.resize(pixels.size() * 4);
    for (std::size_t i = 0; i < pixels.size(); ++i) {
        rgba[4 * i] = static_cast<std::uint8_t>(pixels[i] >> 16);
        rgba[4 * i + 1] = static_cast<std::uint8_t>(pixels[i] >> 8);
        rgba[4 * i + 2] = static_cast<std::uint8_t>(pixels[i]);
        rgba[4 * i + 3] = 0xFF;
    }
}

// The smallest rectangle holding every pixel that differs.
page::Patch difference(const std::vector<Pixel>& a, const std::vector<Pixel>& b) {
    // The edges start inside out, so the first differing pixel sets all four; `right` still at -1
    // afterwards means that none differed.
    int left = TEXT_WIDTH, top = TEXT_HEIGHT, right = -1, bottom = -1;
    for (int y = 0; y < TEXT_HEIGHT; ++y) {
        for (int x = 0; x < TEXT_WIDTH; ++x) {
            const std::size_t i = static_cast<std::size_t>(y) * TEXT_WIDTH + x;
            if (a[i] == b[i]) continue;
            left = std::min(left, x);
            right = std::max(right, x);
            top = std::min(top, y);
            bottom = std::max(bottom, y);
        }
    }
    if (right < 0) return {};
    // The edges are inclusive, hence the + 1: columns 8 to 15 make a width of 8.
    return {left, top, right - left + 1, bottom - top + 1};
}

// The patch's pixels as RGBA bytes.
void patch_rgba(const std::vector<Pixel>& pixels, page::Patch patch, std::vector<std::uint8_t>& rgba) {
    // The patch's rows are gathered without the rest of the screen's width between them, as the
    // page reads width * height * 4 bytes in one run. An empty patch gives no bytes.
    std::vector<Pixel> part;
    part.reserve(static_cast<std::size_t>(patch.width) * patch.height);
    for (int y = patch.y; y < patch.y + patch.height; ++y) {
        const auto row = pixels.begin() + static_cast<std::ptrdiff_t>(y) * TEXT_WIDTH;
        part.insert(part.end(), row + patch.x, row + patch.x + patch.width);
    }
    to_rgba(part, rgba);
}

}  // namespace

KeyEvent decode_key(int key) {
    // The mask keeps the kind within 0 to 255 even for a negative key. For example 0x01000048 is
    // kind 1 with code 0x48, an extended key, while 0xE4 is kind 0, the letter ä, which code page
    // 437 has at 0x84.
    const int kind = (key >> 24) & 0xFF;
    const int code = key & 0xFFFFFF;
    if (kind == 1) return KeyEvent::extended(static_cast<std::uint8_t>(code));
    if (kind == 0) {
        if (auto cp437 = unicode_to_cp437(static_cast<char32_t>(code))) return KeyEvent::character(*cp437);
    }
    return KeyEvent::no_character();
}

void WebDevice::present(const TextScreen& screen) {
    text_screen_ = screen;
    const Font& font = page::thin_font() ? UNIFONT_8X16 : TERMINUS_BOLD_8X16;
    pixels_.resize(static_cast<std::size_t>(TEXT_WIDTH) * TEXT_HEIGHT);
    // The screen is drawn twice, without and with the cursor, and comparing the two finds the
    // cursor's patch whatever shape the font's drawing gives it.
    cursor_pixels_.resize(pixels_.size());
    render_text(screen, false, pixels_, font);
    render_text(screen, true, cursor_pixels_, font);
    to_rgba(pixels_, screen_);
    const page::Patch patch = difference(pixels_, cursor_pixels_);
    patch_rgba(cursor_pixels_, patch, cursor_);

    // The bridge copies 2000 entries from each of these arrays, so rows times columns must not
    // come to less.
    std::array<std::uint16_t, SCREEN_ROWS * SCREEN_COLUMNS> characters{};
    std::array<std::uint8_t, SCREEN_ROWS * SCREEN_COLUMNS> colours{};
    for (int row = 0; row < SCREEN_ROWS; ++row) {
        for (int column = 0; column < SCREEN_COLUMNS; ++column) {
            const Cell& cell = screen.cells[row][column];
            characters[row * SCREEN_COLUMNS + column] = static_cast<std::uint16_t>(cp437_to_unicode(cell.character));
            colours[row * SCREEN_COLUMNS + column] = cell.colour;
        }
    }
    page::show_text(screen_.data(), cursor_.data(), patch, characters.data(), colours.data(), screen.cursor_row,
                    screen.cursor_column);
}

// Redraws are used up here and never reach decode_key. In polling, the -1 for no key ends the loop
// like a real key, so a redraw alone still reports no key.
int WebDevice::key_from(int (*take)()) {
    int key = take();
    for (; key == REDRAW_KEY; key = take()) {
        if (text_screen_) present(*text_screen_);
    }
    return key;
}

KeyEvent WebDevice::next_event() { return decode_key(key_from(page::next_key)); }

bool WebDevice::poll_event(KeyEvent& event) {
    const int key = key_from(page::poll_key);
    // This test comes before decoding, which would turn -1 into a key that types nothing. `event`
    // is untouched when there is no key.
    if (key < 0) return false;
    event = decode_key(key);
    return true;
}

void WebDevice::tone(int frequency, int ticks) { page::tone(frequency, ticks / TICKS_PER_SECOND); }

double WebDevice::clock() { return page::clock(); }

void WebDevice::sleep(double seconds) {
    tell(told_.take_output());  // the text of a scene that runs on by itself (the dots of a run)
    page::sleep(seconds);
}

void WebDevice::set_graphics_mode() {
    // Without this a change of font during a picture would draw the old text screen again.
    text_screen_.reset();
    page::graphics_mode(true);
}

void WebDevice::set_text_mode() { page::graphics_mode(false); }

void WebDevice::present_graphics(const GraphicsScreen& screen) {
    // present() leaves pixels_ at the text screen's size, so it is sized anew here. The page
    // copies 320 * 200 pixels, which FRAME_BYTES must cover.
    pixels_.resize(FRAME_BYTES);
    render_graphics(screen, pixels_);
    to_rgba(pixels_, frame_);
    page::show_graphics(frame_.data());
}

void WebDevice::text_cleared() { told_.cleared(); }

void WebDevice::text_located(int row, int column) { told_.located(row, column); }

void WebDevice::text_written(std::string_view utf8, int colour) { told_.written(utf8, colour); }

void WebDevice::text_line_ended() { told_.line_ended(); }

void WebDevice::waiting(Wait wait) {
    // The page's setting is asked for at each wait, before the output is taken, so a change by the
    // player counts from the next text told.
    told_.set_verbose(page::reader_verbose());
    tell(told_.take_output_for(wait, false));
    page::waiting(static_cast<int>(wait));
}

void WebDevice::picture_described(std::string_view utf8) {
    told_.picture(utf8);
    // A string_view need not end in a null, which the page's side needs to find the end; text_
    // holds a copy that does.
    text_.assign(utf8);
    page::picture_described(text_.c_str());
}

void WebDevice::finish() { tell(told_.take_rest()); }

// Nothing new means no call at all, so the page is not disturbed by waits without fresh text.
void WebDevice::tell(const std::string& news) {
    if (news.empty()) return;
    page::told(news.c_str(), told_.retold().c_str());
}

}  // namespace kalvenkuru
