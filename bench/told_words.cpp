// How much the plain face tells a listener in the whole game, from the
// walkthrough's answers to the winning ending: characters and words told by
// default and with --verbose, and how long a speech synthesiser takes to say
// them at 175 words a minute. Prints figures beside their goal; asserts nothing.
//
//   build/bench/told_words
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <string>

#include "game/play/play.hpp"
#include "plain_walkthrough.hpp"
#include "services/posix/posix_files.hpp"

namespace {

using namespace kalvenkuru;
using namespace kalvenkuru::bench;

constexpr double WORDS_PER_MINUTE = 175;

std::string contents(int fd) {
    std::string text;
    char chunk[4096];
    for (off_t at = 0;;) {
        const ssize_t got = pread(fd, chunk, sizeof chunk, at);
        if (got <= 0) break;
        text.append(chunk, static_cast<std::size_t>(got));
        at += got;
    }
    return text;
}

struct Told {
    std::size_t characters = 0;  // as said: one blank between words, UTF-8 sequences once
    std::size_t words = 0;
    bool won = false;
};

Told tell_the_game(bool verbose) {
    const int in = file_of(walkthrough_answers());
    const int out = file_of("");
    Told told;
    {
        VirtualClockDevice device(in, out, {.verbose = verbose});
        PosixFiles files(KALVENKURU_SOURCE_DIR "/data");
        const ProgramEnd end = play_game(device, files, seeded_random(5));
        device.finish(end, false);
    }
    const std::string text = contents(out);
    close(in);
    close(out);
    // Blanks are not said: a run of them between words counts as one.
    bool in_word = false;
    bool gap = false;
    for (const char c : text) {
        const bool blank = c == ' ' || c == '\n' || c == '\t';
        if (blank) {
            gap = in_word || gap;
            in_word = false;
            continue;
        }
        if ((static_cast<unsigned char>(c) & 0xC0) == 0x80) continue;  // UTF-8 sequences count once
        if (!in_word) {
            ++told.words;
            if (gap) ++told.characters;
        }
        ++told.characters;
        in_word = true;
        gap = false;
    }
    told.won = text.find("Peli päättyi: pääsit pakoon ja voitit.") != std::string::npos;
    return told;
}

void print(const char* mode, const Told& told) {
    const double minutes = static_cast<double>(told.words) / WORDS_PER_MINUTE;
    std::printf("  %-8s %7zu characters %6zu words  %5.1f minutes of speech  %s\n", mode, told.characters, told.words,
                minutes, told.won ? "won" : "NOT won");
}

}  // namespace

int main() {
    const Told brief = tell_the_game(false);
    const Told verbose = tell_the_game(true);
    std::printf("the walkthrough told by the plain face (speech at %.0f words a minute)\n", WORDS_PER_MINUTE);
    print("default", brief);
    print("verbose", verbose);
    std::printf("  default / verbose: %.2f of the characters (goal: at most 0.50, the game still won)\n",
                static_cast<double>(brief.characters) / static_cast<double>(verbose.characters));
    return 0;
}
