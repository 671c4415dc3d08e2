// Any file loaded as a save, saved over, and loaded again: never a fault, and
// the values saved are the values loaded back.
#include <cstddef>
#include <cstdint>
#include <vector>

#include "game/state/save_file.hpp"
#include "support/memory_files.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    testing::MemoryFiles files;
    files.files["peli"] = std::vector<std::uint8_t>(data, data + size);
    GameState state;
    if (read_save_file(files, "peli", state)) __builtin_trap();
    if (write_save_file(files, "peli", state)) __builtin_trap();
    const auto& saved = files.files["peli"];
    if (saved.size() < std::max<std::size_t>(size, SAVE_FILE_MINIMUM)) __builtin_trap();
    // Bytes outside the values are kept as they were.
    for (std::size_t i = 0; i < size; ++i)
        if (i % SAVE_RECORD_LENGTH >= 4 && saved[i] != data[i]) __builtin_trap();
    GameState again;
    if (read_save_file(files, "peli", again)) __builtin_trap();
    const auto first = save_values(state), second = save_values(again);
    for (std::size_t i = 0; i < first.size(); ++i)
        if (first[i].bytes != second[i].bytes) __builtin_trap();
    return 0;
}
