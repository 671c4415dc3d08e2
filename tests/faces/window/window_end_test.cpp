// The window after the game has ended by itself, on SDL's offscreen video
// driver: the last screen stays, under a title of its own, until a key that
// comes after the end, until the window is closed or until a stop signal; a
// window already closed does not wait at all.
#include <SDL.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <string_view>
#include <thread>
#include <vector>

#include "faces/window/window_device.hpp"
#include "screen_in_window.hpp"

namespace kalvenkuru::testing {
namespace {

using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point start) { return std::chrono::duration<double>(Clock::now() - start).count(); }

SDL_Event key_down(SDL_Scancode code, bool repeat = false) {
    SDL_Event event{};
    event.type = SDL_KEYDOWN;
    event.key.state = SDL_PRESSED;
    event.key.repeat = repeat ? 1 : 0;
    event.key.keysym.scancode = code;
    event.key.keysym.sym = SDL_GetKeyFromScancode(code);
    return event;
}

SDL_Event quit() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    return event;
}

// Sends these events, one every 100 ms, after 100 ms.
std::thread send_later(std::vector<SDL_Event> events) {
    return std::thread([events]() mutable {
        for (SDL_Event& event : events) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
            SDL_PushEvent(&event);
        }
    });
}

TextScreen last_words() {
    TextScreen screen;
    for (char c : std::string_view("Lohikaarme syo sinut."))
        screen.at(1, screen.cursor_column++).character = static_cast<std::uint8_t>(c);
    return screen;
}

constexpr const char* TITLE = "Kalvenkuru – peli päättyi";

TEST(WindowEnd, TheLastScreenStaysUntilAKeyAfterTheEnd) {
    WindowDevice device(PixelShape::Square);
    device.present(last_words());
    SDL_Event typed_before = key_down(SDL_SCANCODE_RETURN);
    SDL_PushEvent(&typed_before);
    // Shift alone and a key held down since before do not close it either.
    std::thread player =
        send_later({key_down(SDL_SCANCODE_LSHIFT), key_down(SDL_SCANCODE_RETURN, true), key_down(SDL_SCANCODE_SPACE)});
    const Clock::time_point start = Clock::now();
    device.keep_last_screen(TITLE);
    const double waited = seconds_since(start);
    player.join();
    EXPECT_GE(waited, 0.28) << "closed before the key";
    EXPECT_LT(waited, 5.0);
    EXPECT_EQ(device.title(), TITLE);
    EXPECT_EQ(screen_in_window().cells, last_words().cells);
    EXPECT_EQ(device.stop_signal(), 0);
}

TEST(WindowEnd, ClosingTheWindowEndsIt) {
    WindowDevice device(PixelShape::Square);
    device.present(last_words());
    std::thread desktop = send_later({quit()});
    const Clock::time_point start = Clock::now();
    device.keep_last_screen(TITLE);
    EXPECT_LT(seconds_since(start), 5.0);
    desktop.join();
    EXPECT_EQ(device.title(), TITLE);
}

TEST(WindowEnd, AStopSignalEndsIt) {
    WindowDevice device(PixelShape::Square);
    device.present(last_words());
    std::thread sender([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(200));
        kill(getpid(), SIGTERM);
    });
    const Clock::time_point start = Clock::now();
    device.keep_last_screen(TITLE);
    EXPECT_LT(seconds_since(start), 5.0);
    sender.join();
    EXPECT_EQ(device.stop_signal(), SIGTERM);
}

TEST(WindowEnd, AWindowClosedAlreadyDoesNotWait) {
    WindowDevice device(PixelShape::Square);
    SDL_Event closed = quit();
    SDL_PushEvent(&closed);
    EXPECT_EQ(device.next_event(), KeyEvent::input_ended());
    const Clock::time_point start = Clock::now();
    device.keep_last_screen(TITLE);
    EXPECT_LT(seconds_since(start), 1.0);
    EXPECT_EQ(device.title(), "Kalvenkuru");
}

}  // namespace
}  // namespace kalvenkuru::testing
