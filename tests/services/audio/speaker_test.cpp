// The speaker heard through SDL's file-writing audio driver, and the game
// without any sound device.
//
// The speaker opens the sound system once per process, with the driver the
// environment names at that moment, so each test sounds it in a death-test
// child of its own: the "threadsafe" style starts the test binary anew for
// the child, which runs the test from the top again and finds the parent's
// scratch directory in the environment. The parent then examines what the
// child left behind.
#include "services/audio/speaker.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <stdlib.h>
#include <unistd.h>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iomanip>
#include <iostream>
#include <iterator>
#include <string>
#include <string_view>
#include <thread>
#include <utility>
#include <vector>

#include "game/console/console.hpp"
#include "game/engine/game.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "services/audio/speaker_format.hpp"
#include "support/headless_device.hpp"
#include "support/memory_files.hpp"

namespace kalvenkuru {
namespace {

using namespace std::chrono_literals;

constexpr double TICK = 1.0 / TICKS_PER_SECOND;
constexpr double KEYPAD_TONE = 3 * TICK;  // 164.8 ms
constexpr double BUFFER = static_cast<double>(SPEAKER_BUFFER_SAMPLES) / SPEAKER_RATE;

int digit_tone(int digit) { return 130 + 10 * digit; }

// Keys come from the script as on a headless device, each after `pace` of real
// time, as a player types them; the clock, sleeping and the tones are real.
class RealTimeDevice : public HeadlessDevice {
public:
    struct Sounded {
        int frequency;
        double at;  // seconds on this device's clock
        bool by_speaker;
    };

    explicit RealTimeDevice(std::chrono::milliseconds pace = {}) : pace_(pace) {}

    double clock() override {
        return 12 * 3600.0 + std::chrono::duration<double>(std::chrono::steady_clock::now() - start_).count();
    }
    void sleep(double seconds) override {
        if (seconds > 0) std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
    }
    void tone(int frequency, int ticks) override {
        const double at = clock();
        sounded_.push_back({frequency, at, speaker_tone(frequency, ticks)});
    }
    KeyEvent next_event() override {
        std::this_thread::sleep_for(pace_);
        return HeadlessDevice::next_event();
    }

    const std::vector<Sounded>& sounded() const { return sounded_; }

private:
    std::chrono::milliseconds pace_;
    std::chrono::steady_clock::time_point start_ = std::chrono::steady_clock::now();
    std::vector<Sounded> sounded_;
};

class SpeakerProcess : public ::testing::Test {
protected:
    static constexpr const char* SCRATCH_VARIABLE = "KALVENKURU_SPEAKER_TEST_DIR";

    void SetUp() override {
        GTEST_FLAG_SET(death_test_style, "threadsafe");
        if (const char* inherited = std::getenv(SCRATCH_VARIABLE)) {
            scratch_ = inherited;
            return;
        }
        std::string pattern = (std::filesystem::temp_directory_path() / "kalvenkuru-speaker-XXXXXX").string();
        ASSERT_NE(mkdtemp(pattern.data()), nullptr);
        scratch_ = pattern;
        owner_ = true;
        setenv(SCRATCH_VARIABLE, scratch_.c_str(), 1);
    }
    void TearDown() override {
        if (!owner_) return;
        unsetenv(SCRATCH_VARIABLE);
        std::error_code ignored;
        std::filesystem::remove_all(scratch_, ignored);
    }

    std::string scratch(const std::string& name) const { return (scratch_ / name).string(); }
    std::string directory() const { return scratch_.string(); }

private:
    std::filesystem::path scratch_;
    bool owner_ = false;
};

// ---- What the disk driver wrote ----

std::vector<std::int16_t> read_samples(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    const std::vector<char> bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    std::vector<std::int16_t> samples(bytes.size() / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data(), samples.size() * sizeof(std::int16_t));
    return samples;
}

struct HeardTone {
    double start;  // seconds into the recording
    double end;
    double frequency;
    double length() const { return end - start; }
};

bool same_half_period(double a, double b) { return std::abs(a - b) <= std::max(2.0, 0.02 * b); }

// A tone is a run of the square wave's half periods of one length. Sound stops
// at silence; inside a run of sound, a tone ends where the half periods change
// length. The one half period that holds the change is split in the middle,
// so a boundary found there is at most a quarter period (under 2 ms) off.
std::vector<HeardTone> tones_heard(const std::vector<std::int16_t>& samples) {
    const double rate = SPEAKER_RATE;
    std::vector<HeardTone> heard;
    std::size_t i = 0;
    while (i < samples.size()) {
        if (samples[i] == 0) {
            ++i;
            continue;
        }
        std::vector<std::size_t> edges{i};
        for (++i; i < samples.size() && samples[i] != 0; ++i)
            if (samples[i] != samples[i - 1]) edges.push_back(i);
        edges.push_back(i);
        const auto half = [&](std::size_t k) { return static_cast<double>(edges[k + 1] - edges[k]); };

        double tone_start = static_cast<double>(edges.front());
        std::size_t first = 1, count = 0;
        double sum = 0;
        const auto close = [&](double tone_end) {
            const double span = static_cast<double>(edges[first + count] - edges[first]);
            heard.push_back({tone_start / rate, tone_end / rate, count ? rate * count / (2 * span) : 0});
            tone_start = tone_end;
        };
        // Whole half periods lie between the inner edges, k = 1 .. size - 3.
        for (std::size_t k = 1; k + 2 < edges.size(); ++k) {
            if (count == 0 || same_half_period(half(k), sum / count)) {
                if (count == 0) first = k;
                sum += half(k);
                ++count;
                continue;
            }
            const bool next_starts_here = k + 3 < edges.size() && same_half_period(half(k), half(k + 1));
            close(next_starts_here ? static_cast<double>(edges[k])
                                   : (static_cast<double>(edges[k]) + static_cast<double>(edges[k + 1])) / 2);
            sum = 0;
            count = 0;
            if (next_starts_here) {
                first = k;
                sum = half(k);
                count = 1;
            }
        }
        close(static_cast<double>(edges.back()));
    }
    return heard;
}

// One voice, in the format asked for: every sample is silence or one of the
// square wave's two levels, so no two tones were ever mixed.
bool only_square_wave_levels(const std::vector<std::int16_t>& samples) {
    for (auto sample : samples)
        if (sample != 0 && sample != SPEAKER_AMPLITUDE && sample != -SPEAKER_AMPLITUDE) return false;
    return true;
}

// ---- The game's side, in the child ----

void use_disk_driver(const std::string& file) {
    setenv("SDL_AUDIODRIVER", "disk", 1);
    setenv("SDL_DISKAUDIOFILE", file.c_str(), 1);
}

// The keypad on the fifth floor, its keys typed one `pace` after another;
// the times the console started each tone go to `times_file`. The child's
// exit status tells whether the keypad went where it should and every tone
// reached the speaker; the speaker is closed by the exit handlers, as at the
// end of the game.
[[noreturn]] void play_keypad(const std::string& file, const std::string& times_file, std::string_view keys,
                              std::chrono::milliseconds pace, Location expected) {
    use_disk_driver(file);
    RealTimeDevice device(pace);
    device.type(keys);
    Console console(device);
    testing::MemoryFiles files;
    Game game{console, files, GameState{}, [] { return 0.0; }, {}};
    game.state.floor = 5;
    const Departure went = keypad_screen(game);
    std::this_thread::sleep_for(300ms);  // the silence after the last tone reaches the file

    std::ofstream times(times_file);
    times << std::fixed << std::setprecision(6);
    for (const auto& sounded : device.sounded()) times << sounded.at << '\n';
    times.close();
    std::size_t by_speaker = 0;
    for (const auto& sounded : device.sounded()) by_speaker += sounded.by_speaker;
    if (went != expected) std::_Exit(2);
    if (device.sounded().size() != 4) std::_Exit(3);
    std::exit(by_speaker == 4 ? 0 : 4);
}

std::vector<double> read_times(const std::string& path) {
    std::ifstream in(path);
    std::vector<double> times;
    for (double t; in >> t;) times.push_back(t);
    return times;
}

class SpeakerOnDisk : public SpeakerProcess {
protected:
    // Runs the keypad in the child and returns what the speaker wrote.
    std::vector<std::int16_t> record(std::string_view keys, std::chrono::milliseconds pace, Location expected) {
        const std::string file = scratch("tones.raw"), times = scratch("times.txt");
        EXPECT_EXIT(play_keypad(file, times, keys, pace, expected), ::testing::ExitedWithCode(0), "");
        started_ = read_times(times);
        auto samples = read_samples(file);
        for (const auto& tone : tones_heard(samples))
            std::cout << "heard " << std::fixed << std::setprecision(1) << tone.frequency << " Hz from "
                      << 1000 * tone.start << " ms for " << 1000 * tone.length() << " ms\n";
        return samples;
    }

    void expect_digits_in_order(const std::vector<HeardTone>& heard, const std::vector<int>& digits) {
        ASSERT_EQ(heard.size(), digits.size());
        for (std::size_t i = 0; i < digits.size(); ++i)
            EXPECT_NEAR(heard[i].frequency, digit_tone(digits[i]), 0.02 * digit_tone(digits[i])) << "tone " << i + 1;
    }

    void expect_silence_after(const std::vector<HeardTone>& heard, const std::vector<std::int16_t>& samples) {
        ASSERT_FALSE(heard.empty());
        // tones_heard would have found any sound after the last tone; here
        // the recording must also go on long enough to show the silence.
        EXPECT_GT(static_cast<double>(samples.size()) / SPEAKER_RATE - heard.back().end, 0.1);
    }

    std::vector<double> started_;  // when the console started each tone
};

TEST_F(SpeakerOnDisk, DigitsTypedAtAPlayersPaceSoundWholeTonesWithSilenceBetween) {
    const auto samples = record("0947", 250ms, Location::FifthFloorHub);
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(only_square_wave_levels(samples));

    const auto heard = tones_heard(samples);
    expect_digits_in_order(heard, {0, 9, 4, 7});
    for (std::size_t i = 0; i < heard.size(); ++i) {
        EXPECT_NEAR(heard[i].length(), KEYPAD_TONE, 0.010) << "tone " << i + 1;
        if (i > 0) {
            EXPECT_GT(heard[i].start, heard[i - 1].end) << "no silence before tone " << i + 1;
        }
    }
    expect_silence_after(heard, samples);
}

// Keys typed faster than a tone lasts: the console starts each next tone when
// the one sounding has fewer than 2 of its 3 ticks left, and the new tone
// takes over the speaker from the old one at once. The letter and Esc among
// the digits make no sound.
TEST_F(SpeakerOnDisk, DigitsTypedAheadTakeOverOneAnotherAndTheLastSoundsWhole) {
    const auto samples = record(
        "13k\x1b"
        "96",
        0ms, Location::BasementHub);
    ASSERT_FALSE(samples.empty());
    EXPECT_TRUE(only_square_wave_levels(samples));

    const auto heard = tones_heard(samples);
    expect_digits_in_order(heard, {1, 3, 9, 6});
    ASSERT_EQ(started_.size(), heard.size());
    for (std::size_t i = 0; i + 1 < heard.size(); ++i) {
        EXPECT_EQ(heard[i + 1].start, heard[i].end) << "tone " << i + 2 << " did not follow at once";
        // Cut short by less than 2 ticks, and sounding until the next began:
        // the recording places a start at the next audio buffer after it.
        const double asked = started_[i + 1] - started_[i];
        EXPECT_GE(asked, TICK) << "tone " << i + 1;
        EXPECT_NEAR(heard[i].length(), asked, 0.010 + BUFFER) << "tone " << i + 1;
    }
    EXPECT_NEAR(heard.back().length(), KEYPAD_TONE, 0.010);
    expect_silence_after(heard, samples);
}

// Two tones a second apart, sounded straight through the speaker. Between them
// the audio thread sleeps: the recording stops growing once the first tone's
// tail of silence is out, and the second tone follows that short tail in the
// recording, whole. The child's exit status tells what it saw of the file.
[[noreturn]] void sound_two_tones_apart(const std::string& file) {
    use_disk_driver(file);
    const auto size = [&] {
        std::error_code error;
        const auto bytes = std::filesystem::file_size(file, error);
        return error ? 0 : bytes;
    };
    if (!speaker_tone(440, 3)) std::_Exit(2);
    std::this_thread::sleep_for(600ms);
    const auto asleep = size();
    std::this_thread::sleep_for(400ms);
    if (size() != asleep) std::_Exit(3);  // still writing silence
    if (!speaker_tone(550, 3)) std::_Exit(4);
    std::this_thread::sleep_for(600ms);
    if (size() <= asleep) std::_Exit(5);  // never woke
    std::exit(0);
}

TEST_F(SpeakerOnDisk, SleepsBetweenTonesAndWakesWholeForTheNext) {
    const std::string file = scratch("apart.raw");
    EXPECT_EXIT(sound_two_tones_apart(file), ::testing::ExitedWithCode(0), "");
    const auto samples = read_samples(file);
    EXPECT_TRUE(only_square_wave_levels(samples));
    const auto heard = tones_heard(samples);
    ASSERT_EQ(heard.size(), 2u);
    EXPECT_NEAR(heard[0].frequency, 440, 9);
    EXPECT_NEAR(heard[1].frequency, 550, 11);
    for (const auto& tone : heard) EXPECT_NEAR(tone.length(), KEYPAD_TONE, 0.010);
    // A second went by between the tones; the recording holds only the tail
    // of silence the speaker plays before it sleeps, and one buffer at most.
    const double gap = heard[1].start - heard[0].end;
    EXPECT_GT(gap, 0.1);
    EXPECT_LT(gap, 0.2 + BUFFER);
    expect_silence_after(heard, samples);
}

// ---- Without a sound device ----

struct NoSound {
    const char* name;
    std::vector<std::pair<const char*, const char*>> environment;  // "@" stands for the scratch directory
    friend void PrintTo(const NoSound& setting, std::ostream* out) { *out << setting.name; }
};

std::string with_scratch(std::string value, const std::string& directory) {
    if (auto at = value.find('@'); at != std::string::npos) value.replace(at, 1, directory);
    return value;
}

class SpeakerWithoutSound : public SpeakerProcess, public ::testing::WithParamInterface<NoSound> {};

// Everything the game writes to the terminal meanwhile goes to `printed`.
[[noreturn]] void play_without_sound(const NoSound& setting, const std::string& directory) {
    for (const auto& [name, value] : setting.environment) setenv(name, with_scratch(value, directory).c_str(), 1);
    std::fflush(stdout);
    std::fflush(stderr);
    const int printed = ::open((directory + "/printed").c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
    if (printed < 0 || ::dup2(printed, 1) < 0 || ::dup2(printed, 2) < 0) std::_Exit(4);

    // The keypad is played as ever: the right code still takes the player down.
    RealTimeDevice device;
    device.type("1396");
    Console console(device);
    testing::MemoryFiles files;
    Game game{console, files, GameState{}, [] { return 0.0; }, {}};
    game.state.floor = 5;
    const Departure went = keypad_screen(game);
    int answered = 0;
    for (const auto& sounded : device.sounded()) answered += sounded.by_speaker;
    for (int i = 0; i < 1000; ++i) answered += speaker_tone(170, 3);
    // A driver that would work now is not tried: the speaker gave up for good.
    use_disk_driver(directory + "/tried_again.raw");
    answered += speaker_tone(180, 3);
    if (went != Location::BasementHub) std::_Exit(5);
    if (device.sounded().size() != 4) std::_Exit(6);
    std::exit(answered == 0 ? 0 : 7);
}

TEST_P(SpeakerWithoutSound, GameGoesOnSilentlyAndNothingIsTriedAgain) {
    std::ofstream(scratch("empty.conf")).close();
    EXPECT_EXIT(play_without_sound(GetParam(), directory()), ::testing::ExitedWithCode(0), "");

    std::ifstream printed(scratch("printed"));
    ASSERT_TRUE(printed.is_open());
    const std::string text{std::istreambuf_iterator<char>(printed), std::istreambuf_iterator<char>()};
    EXPECT_EQ(text, "");
    EXPECT_FALSE(std::filesystem::exists(scratch("tried_again.raw")));
}

INSTANTIATE_TEST_SUITE_P(Settings, SpeakerWithoutSound,
                         ::testing::Values(NoSound{"UnknownDriver", {{"SDL_AUDIODRIVER", "no-such-driver"}}},
                                           // The sound library loads but names no device, and says so on stderr.
                                           NoSound{"SoundLibraryWithoutDevice",
                                                   {{"SDL_AUDIODRIVER", "alsa"}, {"ALSA_CONFIG_PATH", "@/empty.conf"}}},
                                           // A remote login: the sound server is not there.
                                           NoSound{"NoSoundServer",
                                                   {{"SDL_AUDIODRIVER", "pulseaudio"},
                                                    {"PULSE_SERVER", "unix:@/no-server"}}}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru
