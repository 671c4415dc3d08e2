// What the command line tells a face.
#pragma once

#include <cstdint>
#include <optional>
#include <string>

namespace kalvenkuru {

struct FaceOptions {
    // The random generator's seed, for a game that can be replayed; without
    // one it is seeded from the clock.
    std::optional<std::uint64_t> seed;
    // Start from the automatic save (--continue).
    bool continue_game = false;
    // Where an installed game keeps its pictures.
    std::string install_folder;
    // Where bare save names are saved and loaded (--save-folder,
    // --user-save-folder); empty: the current folder.
    std::string save_folder;
    // --user-save-folder: the player's data folder for the game, found when
    // the game starts.
    bool user_save_folder = false;
    // The window face: square pixels instead of the monitor's 4:3 shape.
    bool square_pixels = false;
    // The pixel faces' text screen font by name (bold, unifont); empty:
    // the game's own.
    std::string font;
    // The plain face rings the terminal bell for the game's tones.
    bool plain_bell = false;
    // The plain face tells every page whole each time it is drawn (--verbose).
    bool plain_verbose = false;
    // The terminal face: the form of the pictures by name (kitty, sixel,
    // iterm, truecolour, 256, 16, 8, none); empty: the terminal is asked.
    std::string pictures;
    // The terminal face rings the bell for a tone where no sound device opens.
    bool terminal_bell = true;
};

}  // namespace kalvenkuru
