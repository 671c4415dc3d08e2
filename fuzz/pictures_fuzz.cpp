// Any bytes as a palette file and as an image file: never a fault; an image
// refused leaves the frame as it was.
#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>

#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    using namespace kalvenkuru;
    const std::string bytes(reinterpret_cast<const char*>(data), size);
    {
        std::istringstream file(bytes, std::ios::binary);
        Palette palette{};
        (void)read_palette(file, palette);
    }
    {
        std::istringstream file(bytes, std::ios::binary);
        static GraphicsScreen screen;
        screen.frame.fill(7);
        if (load_image(file, screen.frame)) {
            for (std::uint8_t pixel : screen.frame)
                if (pixel != 7) __builtin_trap();
        }
    }
    return 0;
}
