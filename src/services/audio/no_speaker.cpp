// A build without SDL2 has no sound device: every tone says so at once.
#include "services/audio/speaker.hpp"

namespace kalvenkuru {

bool speaker_tone(int, int) { return false; }

}  // namespace kalvenkuru
