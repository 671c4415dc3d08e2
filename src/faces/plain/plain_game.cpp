#include "faces/plain/plain_game.hpp"

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "faces/game_start.hpp"
#include "game/play/play.hpp"

namespace kalvenkuru {

ProgramEnd play_plain(PlainDevice& device, Files& files, AutomaticSaveStore& automatic_save,
                      const StartOptions& start) {
    ProgramEnd end = play_game(device, files, game_start(start, &automatic_save));
    std::vector<std::uint8_t> kept;
    device.finish(end, !automatic_save.read(kept).has_value());
    if (device.write_error() != 0) {
        end.status = 1;
        end.note = "could not write the game's text: " + std::string(std::strerror(device.write_error())) +
                   (end.note.empty() ? "" : "\n" + end.note);
    }
    return end;
}

}  // namespace kalvenkuru
