// What the speaker hands the sound system: mono signed 16-bit samples in the
// machine's byte order. A tone is a square wave of +/-SPEAKER_AMPLITUDE, the
// silence between tones is 0. The device is opened allowing no changes, so the
// sound system converts to whatever the hardware wants and this stays true.
#pragma once

#include <cstdint>

namespace kalvenkuru {

inline constexpr int SPEAKER_RATE = 48000;
// 512 samples are 10.7 ms: a new tone starts within that of being asked for,
// well inside one clock tick of 55 ms, without risking underruns.
inline constexpr int SPEAKER_BUFFER_SAMPLES = 512;
// About -14 dB below full scale: a square wave is loud.
inline constexpr std::int16_t SPEAKER_AMPLITUDE = 6500;

}  // namespace kalvenkuru
