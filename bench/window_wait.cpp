// What the window face costs while the game waits, and how soon a key shows:
// the window device on the desktop (X11 or Wayland; under xvfb-run on a
// machine without one) waits at a prompt for some seconds and this program
// reports the CPU time the whole process used and how often its threads woke
// (the kernel's count of their sleeps, the one thread that ends the wait
// included); then keys are pressed one by one and the time from each
// press to the screen that shows it is measured. bench/window_work.sh measures
// the whole game's process the same way, and its CPU per key.
//
//   xvfb-run -s "-screen 0 1024x768x24" bench/window_wait [seconds]
#include <SDL.h>
#include <sys/resource.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>
#include <vector>

#include "faces/window/window_device.hpp"
#include "game/console/console.hpp"

namespace {

using Clock = std::chrono::steady_clock;

// CPU seconds of every thread so far, and how often one went to sleep and
// was woken (its voluntary context switches: a thread the machine's other
// work pushes aside is not woken for the game).
struct Usage {
    double cpu_seconds;
    long switches;
};

Usage usage_so_far() {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    return {static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6,
            usage.ru_nvcsw};
}

void press(char letter) {
    SDL_Event event{};
    event.type = SDL_TEXTINPUT;
    event.text.text[0] = letter;
    SDL_PushEvent(&event);
}

// The window device, noting when each screen has gone to the window.
class TimedDevice : public kalvenkuru::WindowDevice {
public:
    using WindowDevice::WindowDevice;
    void present(const kalvenkuru::TextScreen& screen) override {
        WindowDevice::present(screen);
        presented_at = Clock::now();
    }
    Clock::time_point presented_at;
};

}  // namespace

int main(int argc, char** argv) {
    using namespace kalvenkuru;
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    std::unique_ptr<TimedDevice> device;
    try {
        device = std::make_unique<TimedDevice>();
    } catch (const NoDisplay& error) {
        std::fprintf(stderr, "window_wait: %s (run it under xvfb-run)\n", error.what());
        return 2;
    }
    Console console(*device);
    for (int row = 0; row < 20; ++row) console.print_line("Olet viidennessä kerroksessa. Minne tahdot mennä?");

    console.present();
    device->sleep(0.5);  // the window is mapped and drawn

    // Waiting at a prompt: the only wake-ups are the cursor's blink.
    std::thread idle_player([&] {
        std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
        press('x');
    });
    const Usage before = usage_so_far();
    const auto waited_from = Clock::now();
    console.wait_any_key();
    const double waited = std::chrono::duration<double>(Clock::now() - waited_from).count();
    const Usage after = usage_so_far();
    idle_player.join();
    std::printf(
        "waiting %.1f s: CPU %.3f ms per second (goal at most 1), %.1f wake-ups per second, every thread "
        "(at most 4)\n",
        waited, (after.cpu_seconds - before.cpu_seconds) * 1000 / waited,
        static_cast<double>(after.switches - before.switches) / waited);

    // Key press to screen: each key is pressed while the game waits at a
    // prompt, and the clock stops when the screen showing it has gone out.
    std::vector<double> latencies;
    for (int key = 0; key < 40; ++key) {
        Clock::time_point pressed_at;
        std::thread typist([&] {
            std::this_thread::sleep_for(std::chrono::milliseconds(30));
            pressed_at = Clock::now();
            press(static_cast<char>('a' + key % 26));
        });
        console.poll_key();
        console.wait_any_key();  // presents, waits, takes the key
        console.print_text("k");
        console.present();
        typist.join();
        latencies.push_back(std::chrono::duration<double, std::milli>(device->presented_at - pressed_at).count());
    }
    std::sort(latencies.begin(), latencies.end());
    std::printf("key press to screen over %zu keys: median %.2f ms, worst %.2f ms (goal within one frame, 16 ms)\n",
                latencies.size(), latencies[latencies.size() / 2], latencies.back());
    return 0;
}
