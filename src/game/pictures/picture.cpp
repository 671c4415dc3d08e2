/*
 * Finds, loads and shows a full-screen picture, and supplies a line of text describing it. Showing
 * one picks a single folder, reads the palette into a local table and the image straight into the
 * frame buffer, and only then sets the colour registers. Both files pass through one helper, which
 * reads the bytes under a size limit and hands them to the parsers as a stream. Failures go to the
 * console's error stop with the file's name.
 */
#include "game/pictures/picture.hpp"

#include <sstream>
#include <string>

#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"
#include "game/pictures/picture_errors.hpp"

namespace kalvenkuru {
namespace {

// A palette is text of 768 numbers; no real one comes near this.
constexpr std::size_t PALETTE_READ_LIMIT = 16 << 20;
// The 7-byte header plus the longest data a 16-bit length can give: 7 + 65535 = 65542 bytes.
constexpr std::size_t IMAGE_READ_LIMIT = IMAGE_HEADER_BYTES + 0xFFFF;

std::string path_in(const std::string& folder, const std::string& name) {
    // An empty folder stands for the current one; putting a slash before the name would make it a
    // path from the root.
    if (folder.empty()) return name;
    return folder.back() == '/' ? folder + name : folder + "/" + name;
}

std::string joined(const std::vector<std::string>& folders) {
    std::string text;
    for (const std::string& folder : folders) {
        // An empty text marks the first entry reliably, because an empty folder name is still
        // written out as words.
        if (!text.empty()) text += ", ";
        text += folder.empty() || folder == "." ? "the current folder" : folder;
    }
    return text;
}

// Reads a picture file whole or stops, telling a missing file from one that
// is there but cannot be read.
std::istringstream read_picture_file(Console& console, Files& files, const std::string& folder, const std::string& name,
                                     std::size_t limit, const std::vector<std::string>& searched) {
    std::vector<std::uint8_t> bytes;
    if (auto error = files.read(path_in(folder, name), limit, bytes)) {
        const bool missing = *error == FileError::NotFound || *error == FileError::PathNotFound;
        console.error_stop(missing ? FILE_NOT_FOUND : FILE_ACCESS_ERROR, name,
                           missing ? "the picture files were looked for in: " + joined(searched) : "");
    }
    // The stream holds its own copy of the data, so it does not depend on the local buffer after
    // the return.
    return std::istringstream(std::string(bytes.begin(), bytes.end()), std::ios::binary);
}

}  // namespace

std::string_view picture_description(std::string_view base) {
    if (base == "vansu")
        return "[Kuva: sairaala yöllä rautaisen aidan takana, ikkunoissa valoa; taivaalla nimi Kalvenkuru.]";
    if (base == "vansu2") return "[Kuva: sairaalan piha päivällä; hullut pelaavat pihalla uudella jalkapallollaan.]";
    return "[Kuva]";
}

std::string find_picture_folder(Files& files, std::string_view base, const std::vector<std::string>& folders) {
    for (const std::string& folder : folders) {
        // One file is enough: a folder with only the .kuv wins over a later folder with both, and
        // the palette is then reported as missing.
        if (files.is_file(path_in(folder, std::string(base) + ".pal")) ||
            files.is_file(path_in(folder, std::string(base) + ".kuv"))) {
            return folder;
        }
    }
    return {};
}

void show_picture(Console& console, Files& files, std::string_view base) {
    // The list is kept because the message for a missing file names every folder searched.
    const std::vector<std::string> folders = files.data_folders();
    const std::string folder = find_picture_folder(files, base, folders);
    const std::string palette_name = std::string(base) + ".pal";
    const std::string image_name = std::string(base) + ".kuv";

    // The screen goes black and so do all 256 colours, so nothing is seen
    // until the picture is loaded whole and its colours are set at once.
    console.enter_graphics_mode();
    GraphicsScreen& vga = console.graphics();
    vga.dac.fill(0);

    Palette palette{};
    {
        std::istringstream file = read_picture_file(console, files, folder, palette_name, PALETTE_READ_LIMIT, folders);
        if (auto error = read_palette(file, palette)) console.error_stop(*error, palette_name);
    }
    {
        std::istringstream file = read_picture_file(console, files, folder, image_name, IMAGE_READ_LIMIT, folders);
        if (auto error = load_image(file, vga.frame)) console.error_stop(*error, image_name);
    }
    // Six bits per value: 255 becomes 63, and 64 becomes 0.
    for (std::size_t i = 0; i < DAC_VALUES; ++i) vga.dac[i] = palette[i] & 0x3F;

    console.device().picture_described(picture_description(base));
    console.wait_any_key();
    console.leave_graphics_mode();
}

}  // namespace kalvenkuru
