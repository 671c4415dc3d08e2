// Any line through the answer and number parsers, and any keys through the
// line editor: never a fault, and an answer is never longer than its line.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "game/console/console.hpp"
#include "support/headless_device.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    std::string answer;
    if (parse_answer(line, answer) && answer.size() > line.size()) __builtin_trap();
    float value = 0;
    (void)parse_number(line, value);

    HeadlessDevice device;
    device.keep_last_screens(1);
    for (std::size_t i = 0; i < size; ++i) {
        // The top bit makes a byte an extended key, so arrows and the like come too.
        device.press(data[i] & 0x80 ? KeyEvent::extended(data[i] & 0x7F) : KeyEvent::character(data[i] & 0x7F));
    }
    Console console(device);
    try {
        for (int round = 0; round < 1000; ++round) {
            if (round % 2 == 0 && console.ask("> ").size() > MAX_ANSWER_LENGTH * 3) __builtin_trap();
            if (round % 2 == 1) (void)console.ask_number("# ");
        }
    } catch (const ProgramEnd&) {
    }
    return 0;
}
