// What the window face does alike on every system: it opens the window in
// the shape and font the options ask for, plays the game in it, and keeps
// the last screen of a game that ended by itself until a key or closing.
// Each system's start supplies its own files, automatic save and ending.
#pragma once

#include <memory>

#include "faces/game_start.hpp"
#include "faces/window/window_device.hpp"
#include "faces/window/window_options.hpp"
#include "game/play/play.hpp"
#include "pc/automatic_save_store.hpp"
#include "pc/files.hpp"

namespace kalvenkuru {

// The window, or null when no display takes one (told on standard error).
std::unique_ptr<WindowDevice> open_window(const WindowOptions& options);

ProgramEnd play_in_window(WindowDevice& device, Files& files, AutomaticSaveStore& automatic_save,
                          const StartOptions& start);

}  // namespace kalvenkuru
