// The whole game on the headless device, played by fuzzed keys until they run
// out (at most a few thousand): never a fault, and the game always ends.
#include <cstddef>
#include <cstdint>
#include <string>

#include "game/play/play.hpp"
#include "support/headless_device.hpp"
#include "support/memory_files.hpp"

namespace {

constexpr std::size_t MAX_KEYS = 4000;

// A byte as a key: mostly the characters the game's answers use, sometimes an
// arrow, Esc or a key that types nothing.
kalvenkuru::KeyEvent key_of(std::uint8_t byte) {
    using kalvenkuru::KeyEvent;
    static constexpr std::uint8_t EXTENDED[] = {0x48, 0x50, 0x4B, 0x4D, 0x47, 0x4F, 0x3B, 0x53};
    if (byte >= 0xF8) return KeyEvent::extended(EXTENDED[byte - 0xF8]);
    if (byte == 0xF7) return KeyEvent::no_character();
    if (byte == 0xF6) return KeyEvent::character(27);
    if (byte >= 0xF0) return KeyEvent::character(13);
    static constexpr std::uint8_t TYPED[] = {'a', 'b', 'd', 'e', 'g', 'h', 'i', 'j', 'k',  'l',  'm', 'n',
                                             'o', 'p', 'r', 's', 't', 'u', 'v', 'y', 0x84, 0x94, '0', '1',
                                             '2', '3', '4', '5', '6', '7', '8', '9', ' ',  '\r', '\b'};
    if (byte >= 0x80) return KeyEvent::character(TYPED[byte % sizeof TYPED]);
    return KeyEvent::character(byte);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    HeadlessDevice device;
    device.keep_last_screens(1);
    for (std::size_t i = 0; i < size && i < MAX_KEYS; ++i) device.press(key_of(data[i]));
    testing::MemoryFiles files;
    for (const char* name : {"vansu.pal", "vansu.kuv", "vansu2.pal", "vansu2.kuv"})
        files.copy_in(name, std::string(KALVENKURU_SOURCE_DIR "/data/") + name);
    (void)play_game(device, files, seeded_random(size));
    return 0;
}
