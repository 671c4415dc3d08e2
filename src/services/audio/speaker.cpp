// The speaker is one square-wave generator that SDL's audio thread pulls
// samples from. It is generated in the audio callback rather than queued with
// SDL_QueueAudio: a tone that replaces another must cut in at once, and with a
// queue the old tone's samples would already be waiting ahead of it; the
// callback also counts a tone's length in samples, so it lasts exactly its
// ticks however late the game asks for the next one.
//
// The device is opened on the first tone, only then, and stays open until the
// program ends. Where it cannot be opened the game has no speaker: every call
// says so at once, nothing is tried again.
//
// Between tones the speaker sleeps. SDL's audio thread runs its loop for as
// long as the device is open, paused or not, and would wake the process every
// buffer for the rest of the game; so once a tone has ended and a short tail of
// silence has gone out, the callback itself waits for the next tone, and the
// thread with it. The next tone wakes it at once: its first samples go out in
// the buffer being filled, within one buffer of being asked for.
#include "services/audio/speaker.hpp"

#include <SDL.h>
#ifndef _WIN32
#include <fcntl.h>
#include <unistd.h>
#endif

#include <condition_variable>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <mutex>

#include "pc/device.hpp"
#include "services/audio/speaker_format.hpp"

namespace kalvenkuru {
namespace {

// Sound libraries below SDL (ALSA above all) write their complaints straight to
// file descriptor 2, which is the player's terminal. While the audio system is
// opened or closed, descriptor 2 points to /dev/null. The game is
// single-threaded, so nothing of its own is lost meanwhile. Windows's sound
// systems write nothing there.
#ifdef _WIN32
struct QuietStderr {
    QuietStderr() {}
};
#else
class QuietStderr {
public:
    QuietStderr() {
        std::fflush(stderr);
        const int null = ::open("/dev/null", O_WRONLY | O_CLOEXEC);
        if (null < 0) return;
        saved_ = ::fcntl(2, F_DUPFD_CLOEXEC, 3);
        if (saved_ >= 0 && ::dup2(null, 2) < 0) {
            ::close(saved_);
            saved_ = -1;
        }
        ::close(null);
    }
    ~QuietStderr() {
        if (saved_ < 0) return;
        std::fflush(stderr);
        ::dup2(saved_, 2);
        ::close(saved_);
    }
    QuietStderr(const QuietStderr&) = delete;
    QuietStderr& operator=(const QuietStderr&) = delete;

private:
    int saved_ = -1;
};
#endif

void SDLCALL discard_log(void*, int, SDL_LogPriority, const char*) {}

// Buffers of silence played after a tone before the speaker sleeps: enough
// for the sound system to play out the end of the tone (about 0.15 s).
constexpr int SILENT_BUFFERS_BEFORE_SLEEP = 14;

// The tone now sounding. Written by the game, read by the audio callback, both
// under `lock`; the callback waits on `woken` while the speaker sleeps. (Not
// SDL's device lock: SDL holds that around the callback, and the game must
// reach the generator while the callback waits.)
struct Generator {
    std::int64_t samples_left = 0;
    double phase = 0;  // 0..1 through one period; the first half is high
    double step = 0;   // periods per sample
    std::int16_t amplitude = 0;
    int silent_buffers = 0;  // played since the last tone ended
    bool closing = false;    // the device is being closed: never wait again

    std::mutex lock;
    std::condition_variable woken;

    bool may_sleep() const { return !closing && samples_left <= 0 && silent_buffers >= SILENT_BUFFERS_BEFORE_SLEEP; }
};

void SDLCALL fill(void* userdata, Uint8* stream, int length) {
    auto& tone = *static_cast<Generator*>(userdata);
    std::unique_lock guard(tone.lock);
    tone.woken.wait(guard, [&] { return !tone.may_sleep(); });
    tone.silent_buffers = tone.samples_left > 0 ? 0 : tone.silent_buffers + 1;
    auto* out = reinterpret_cast<std::int16_t*>(stream);
    const int count = length / static_cast<int>(sizeof(std::int16_t));
    for (int i = 0; i < count; ++i) {
        if (tone.samples_left <= 0) {
            out[i] = 0;
            continue;
        }
        out[i] = tone.phase < 0.5 ? tone.amplitude : static_cast<std::int16_t>(-tone.amplitude);
        tone.phase += tone.step;
        if (tone.phase >= 1) tone.phase -= 1;
        --tone.samples_left;
    }
}

class Speaker {
public:
    // Never destroyed: the exit handler closes the device, and a tone asked
    // for by some other exit-time code still finds a valid (closed) speaker.
    static Speaker& instance() {
        static Speaker* speaker = new Speaker;
        return *speaker;
    }

    bool tone(int frequency, int ticks) {
        if (state_ == State::Untried) state_ = open() ? State::Open : State::Unavailable;
        if (state_ != State::Open) return false;
        {
            const std::lock_guard guard(generator_.lock);
            set_tone(frequency, ticks);
            generator_.silent_buffers = 0;
        }
        generator_.woken.notify_one();
        return true;
    }

    // At exit; afterwards the speaker is gone for good.
    void close() {
        if (state_ != State::Open) return;
        state_ = State::Unavailable;
        {
            // SDL takes its device lock to close, which the callback holds
            // while it waits: wake it for good first.
            const std::lock_guard guard(generator_.lock);
            generator_.closing = true;
        }
        generator_.woken.notify_one();
        QuietStderr quiet;
        SDL_CloseAudioDevice(device_);
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        device_ = 0;
    }

private:
    enum class State { Untried, Open, Unavailable };

    void set_tone(int frequency, int ticks) {
        generator_.phase = 0;
        if (ticks <= 0) {
            // As on the PC: a tone of no length silences the speaker.
            generator_.samples_left = 0;
        } else {
            generator_.samples_left =
                static_cast<std::int64_t>(ticks * static_cast<double>(SPEAKER_RATE) / TICKS_PER_SECOND + 0.5);
            // Below hearing or beyond what the rate can carry: a rest of the same length.
            const bool audible = frequency >= 20 && frequency < SPEAKER_RATE / 2;
            generator_.amplitude = audible ? SPEAKER_AMPLITUDE : 0;
            generator_.step = audible ? static_cast<double>(frequency) / SPEAKER_RATE : 0;
        }
    }

    bool open() {
        QuietStderr quiet;
        SDL_LogSetOutputFunction(discard_log, nullptr);
        // SDL must not take SIGINT and SIGTERM from the game's own handlers.
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_APP_NAME, "Kalvenkuru");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_NAME, "Kaiutin");
        SDL_SetHint(SDL_HINT_AUDIO_DEVICE_STREAM_ROLE, "game");
        if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return false;

        SDL_AudioSpec wanted{};
        wanted.freq = SPEAKER_RATE;
        wanted.format = AUDIO_S16SYS;
        wanted.channels = 1;
        wanted.samples = SPEAKER_BUFFER_SAMPLES;
        wanted.callback = fill;
        wanted.userdata = &generator_;
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            SDL_QuitSubSystem(SDL_INIT_AUDIO);
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        std::atexit([] { instance().close(); });
        return true;
    }

    State state_ = State::Untried;
    SDL_AudioDeviceID device_ = 0;
    Generator generator_;
};

}  // namespace

bool speaker_tone(int frequency, int ticks) { return Speaker::instance().tone(frequency, ticks); }

}  // namespace kalvenkuru
