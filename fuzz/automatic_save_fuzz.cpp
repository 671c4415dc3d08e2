// Any bytes kept as the automatic save, taken up with --continue: never a
// fault; a kept game that names a hub goes on there, anything else is
// set aside whole and a new game begins; either way, the game stopped at its
// hub leaves a save of exactly the save's length naming that hub.
#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "game/engine/save_load.hpp"
#include "game/play/play.hpp"
#include "game/state/save_file.hpp"
#include "support/headless_device.hpp"
#include "support/memory_automatic_save_store.hpp"
#include "support/memory_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    const std::vector<std::uint8_t> bytes(data, data + size);
    testing::MemoryAutomaticSaveStore kept;
    kept.bytes = bytes;
    testing::MemoryFiles files;
    for (const char* name : {"vansu.pal", "vansu.kuv", "vansu2.pal", "vansu2.kuv"})
        files.copy_in(name, std::string(KALVENKURU_SOURCE_DIR "/data/") + name);

    // The opening picture, then the story and the help of a new game; a
    // continued game is at its hub by then. Then the input ends.
    HeadlessDevice device;
    device.keep_last_screens(1);
    device.type("   ");
    (void)play_game(device, files, GameStart{[] { return 0.5; }, &kept, true});

    GameState loaded;
    load_values(bytes, loaded);
    const bool usable = size >= static_cast<std::size_t>(SAVE_FILE_MINIMUM) && hub_of_floor(loaded.floor);
    if (!usable && kept.set_aside_bytes != bytes) __builtin_trap();
    if (!kept.bytes || kept.bytes->size() != static_cast<std::size_t>(SAVE_FILE_MINIMUM)) __builtin_trap();
    GameState stopped;
    load_values(*kept.bytes, stopped);
    if (stopped.floor != (usable ? loaded.floor : 5.0f)) __builtin_trap();
    return 0;
}
