#include "graphics/picture.hpp"

#include <fstream>
#include <string>
#include <system_error>

#include "graphics/image_file.hpp"
#include "graphics/palette_file.hpp"
#include "graphics/picture_errors.hpp"
#include "graphics/picture_lookup.hpp"

namespace kalvenkuru {
namespace {

// Opens a picture file or stops, telling a missing file from one that is
// there but cannot be read.
std::ifstream open_picture_file(Console& console, const std::filesystem::path& folder, const std::string& name) {
    const std::filesystem::path path = folder / name;
    std::ifstream file(path, std::ios::binary);
    if (!file) {
        std::error_code error;
        console.error_stop(std::filesystem::exists(path, error) ? FILE_ACCESS_ERROR : FILE_NOT_FOUND, name);
    }
    return file;
}

}  // namespace

void show_picture(Console& console, std::string_view base) {
    const std::filesystem::path folder = find_picture_folder(base, picture_folders());
    const std::string palette_name = std::string(base) + ".pal";
    const std::string image_name = std::string(base) + ".kuv";

    // The screen goes black and so do all 256 colours, so nothing is seen
    // until the picture is loaded whole and its colours are set at once.
    console.enter_graphics_mode();
    GraphicsScreen& vga = console.graphics();
    vga.dac.fill(0);

    Palette palette{};
    {
        std::ifstream file = open_picture_file(console, folder, palette_name);
        if (auto error = read_palette(file, palette)) console.error_stop(*error, palette_name);
    }
    {
        std::ifstream file = open_picture_file(console, folder, image_name);
        if (auto error = load_image(file, vga.frame)) console.error_stop(*error, image_name);
    }
    for (std::size_t i = 0; i < DAC_VALUES; ++i) vga.dac[i] = palette[i] & 0x3F;

    console.wait_any_key();
    console.leave_graphics_mode();
}

}  // namespace kalvenkuru
