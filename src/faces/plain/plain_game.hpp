// What the plain face does alike on every system: it plays the game on the
// plain device, tells how the game ended, and makes text that could not be
// written the reason the program fails. Each system's start supplies its own
// streams, files, automatic save and ending.
#pragma once

#include "faces/game_start.hpp"
#include "faces/plain/plain_device.hpp"
#include "game/play/play.hpp"
#include "pc/automatic_save_store.hpp"
#include "pc/files.hpp"

namespace kalvenkuru {

ProgramEnd play_plain(PlainDevice& device, Files& files, AutomaticSaveStore& automatic_save, const StartOptions& start);

}  // namespace kalvenkuru
