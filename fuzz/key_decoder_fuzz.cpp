// The terminal's key decoder over any bytes: never a fault, and the keys never
// depend on where the bytes were split across reads.
#include <cstddef>
#include <cstdint>
#include <string_view>
#include <vector>

#include "faces/terminal/terminal_keys.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view bytes(reinterpret_cast<const char*>(data) + 1, size - 1);
    const std::size_t cut = data[0] % (bytes.size() + 1);
    std::vector<kalvenkuru::KeyEvent> whole, split;
    kalvenkuru::KeyDecoder one, two;
    one.feed(bytes, whole);
    one.settle(whole);
    two.feed(bytes.substr(0, cut), split);
    two.feed(bytes.substr(cut), split);
    two.settle(split);
    if (whole != split || one.pending()) __builtin_trap();
    for (const auto& key : whole) {
        // A typed character is never one of the codes only real keys give.
        if (key.kind == kalvenkuru::KeyEvent::Kind::Character && key.code == 0x7F) __builtin_trap();
    }
    return 0;
}
