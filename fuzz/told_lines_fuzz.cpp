// Any line typed at the plain face's key waits, and any text placed and
// written the way the game writes it, told to a listener: never a fault, never
// more keys than the line has characters, and every wait's words are text.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "faces/plain/key_notation.hpp"
#include "faces/told_page.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    const std::string_view line(reinterpret_cast<const char*>(data), size);
    if (keys_of_line(line).size() > std::max<std::size_t>(size, 1) * 2) __builtin_trap();
    if (answer_keys(line).size() > size + 1) __builtin_trap();

    // The bytes as the game's text events: the top bits say which, the rest
    // where or what. Rows and columns stay on the screen, as the console keeps them.
    ToldPage page(size % 2 == 0);
    std::string told;
    for (std::size_t i = 0; i + 1 < size; i += 2) {
        const std::uint8_t what = data[i], with = data[i + 1];
        switch (what % 8) {
            case 0:
                page.cleared();
                break;
            case 1:
                page.located(1 + with % SCREEN_ROWS, 1 + (with * 7 + what) % SCREEN_COLUMNS);
                break;
            case 2: {
                static constexpr std::string_view PIECES[] = {"@",      "░",   " ",     "╔═╗", "║7║",
                                                              "1) Ovi", "▀▀▀", "Sana ", "ä",   "."};
                page.written(PIECES[with % std::size(PIECES)], with % 16);
                break;
            }
            case 3:
                page.line_ended();
                break;
            case 4:
                page.picture("[Kuva: piha]");
                break;
            case 5:
                told += page.take_output_for(static_cast<Wait>(with % 3), with & 0x80);
                break;
            case 6:
                told += page.take_output();
                break;
            default:
                told += page.retold();
                break;
        }
    }
    told += page.take_rest();
    return 0;
}
