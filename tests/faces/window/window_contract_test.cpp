// The window device keeps the contract every device keeps, on SDL's offscreen
// video driver: the player's keys and the closing of the window arrive as SDL
// events, as the desktop sends them.
#include <SDL.h>
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>
#include <vector>

#include "faces/window/window_device.hpp"
#include "pc/code_page.hpp"
#include "screen_in_window.hpp"
#include "support/device_contract.hpp"
#include "support/headless_device.hpp"

namespace kalvenkuru::testing {
namespace {

void add_key(SDL_Keycode code, std::vector<SDL_Event>& events) {
    for (Uint32 type : {Uint32(SDL_KEYDOWN), Uint32(SDL_KEYUP)}) {
        SDL_Event event{};
        event.type = type;
        event.key.state = type == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
        event.key.keysym.sym = code;
        event.key.keysym.scancode = SDL_GetScancodeFromKey(code);
        events.push_back(event);
    }
}

// Types UTF-8 text as the desktop sends it: Enter as a key, the rest as text,
// all in SDL's queue at once, as a paste or a busy desktop delivers them.
void type(const std::string& utf8) {
    std::vector<SDL_Event> events;
    for (std::size_t at = 0; at < utf8.size();) {
        const std::size_t start = at;
        const char32_t character = next_utf8(utf8, at);
        if (character == U'\r') {
            add_key(SDLK_RETURN, events);
            continue;
        }
        SDL_Event event{};
        event.type = SDL_TEXTINPUT;
        utf8.copy(event.text.text, at - start, start);
        events.push_back(event);
    }
    if (!events.empty()) SDL_PeepEvents(events.data(), static_cast<int>(events.size()), SDL_ADDEVENT, 0, 0);
}

void close_window() {
    SDL_Event event{};
    event.type = SDL_QUIT;
    SDL_PushEvent(&event);
}

ContractRun run_in_window(const ContractCase& c) {
    WindowDevice device(PixelShape::Square);
    type(c.typed_before);
    std::thread player([&] {
        std::this_thread::sleep_for(std::chrono::milliseconds(500));  // the game looks and starts waiting
        type(c.typed_while_waiting);
        if (c.input_ends) close_window();
    });
    ContractRun run;
    run.result = play_contract_case(c, device);
    player.join();
    run.seen = screen_text(screen_in_window());
    return run;
}

class WindowContract : public ::testing::TestWithParam<ContractCase> {};

TEST_P(WindowContract, Holds) { expect_contract(GetParam(), run_in_window(GetParam())); }

INSTANTIATE_TEST_SUITE_P(Device, WindowContract, ::testing::ValuesIn(device_contract()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(WindowDevice, ClosingTheWindowEndsASleepAtOnce) {
    WindowDevice device;
    close_window();
    const auto start = std::chrono::steady_clock::now();
    device.sleep(5);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    EXPECT_EQ(device.next_event(), KeyEvent::input_ended());
    KeyEvent event;
    EXPECT_TRUE(device.poll_event(event));
    EXPECT_EQ(event, KeyEvent::input_ended());
}

TEST(WindowDevice, KeysTypedDuringASleepWaitForTheGame) {
    WindowDevice device;
    std::thread player([] {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        type("kö");
    });
    device.sleep(0.4);
    player.join();
    EXPECT_EQ(device.next_event(), KeyEvent::character('k'));
    EXPECT_EQ(device.next_event(), KeyEvent::character(0x94));
    KeyEvent event;
    EXPECT_FALSE(device.poll_event(event));
}

TEST(WindowDevice, WithoutADesktopTheWindowIsRefused) {
    unsetenv("SDL_VIDEODRIVER");
    unsetenv("DISPLAY");
    unsetenv("WAYLAND_DISPLAY");
    EXPECT_THROW(WindowDevice device, NoDisplay);
}

}  // namespace
}  // namespace kalvenkuru::testing
