// The PC speaker on today's sound systems: one square-wave tone at a time.
#pragma once

namespace kalvenkuru {

// Starts a square-wave tone of `frequency` Hz for `ticks` ticks of 1/18.2 s,
// replacing any tone still sounding, and returns at once. Returns false when no
// audio device can be opened; the caller then has no speaker and may ring the
// terminal's bell instead.
bool speaker_tone(int frequency, int ticks);

}  // namespace kalvenkuru
