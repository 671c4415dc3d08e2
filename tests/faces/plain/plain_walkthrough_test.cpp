// The whole game as the plain face tells it, from the walkthrough's answers to
// the winning ending: in-process, with the clock made virtual, through the
// face's own game (the one the program plays) over a pipe's worth of answers
// and at a terminal that echoes them. The program itself plays a shorter game
// through a real pipe and a real terminal in tests/e2e.
#include <gtest/gtest.h>

#include <string>

#include "faces/plain/plain_game.hpp"
#include "support/memory_automatic_save_store.hpp"
#include "support/memory_files.hpp"
#include "support/source_files.hpp"
#include "support/walkthrough_device.hpp"

namespace kalvenkuru::testing {
namespace {

int count_of(const std::string& text, const std::string& part) {
    int n = 0;
    for (auto at = text.find(part); at != std::string::npos; at = text.find(part, at + 1)) ++n;
    return n;
}

std::string last_line(const std::string& text) {
    const std::string lines = text.ends_with('\n') ? text.substr(0, text.size() - 1) : text;
    return lines.substr(lines.rfind('\n') + 1);
}

struct Reader {
    const char* name;
    bool interactive;  // at a terminal, the prompts left open for the answers
};

class PlainWalkthrough : public ::testing::TestWithParam<Reader> {};

TEST_P(PlainWalkthrough, WinsAndTellsTheEndingOnceInTextAlone) {
    WalkthroughDevice device(walkthrough_answers(), {.interactive = GetParam().interactive});
    MemoryFiles files;
    copy_shipped_pictures(files);
    MemoryAutomaticSaveStore automatic_save;
    StartOptions options;
    options.seed = 5;

    const ProgramEnd end = play_plain(device, files, automatic_save, options);

    EXPECT_EQ(end.status, 0);
    EXPECT_EQ(end.note, "");
    EXPECT_FALSE(automatic_save.bytes.has_value()) << "the won game is still kept for --continue";
    const std::string told = device.told();
    EXPECT_EQ(count_of(told, "Kaivat nopeasti taskustasi peilin"), 1) << "the winning move is not told once";
    EXPECT_EQ(count_of(told, "heillä on nyt uusi jalkapallo"), 1) << "the ending's text is not told once";
    EXPECT_EQ(count_of(told, "\n[Kuva: sairaalan piha päivällä"), 1) << "the ending picture is not described once";
    // Each room is told once on entering: a redraw after a pause adds only its prompt.
    EXPECT_EQ(count_of(told, "\nSiivouskomero on täynnä"), 1) << "the closet is told more than once";
    EXPECT_EQ(told.find('\x1b'), std::string::npos) << "an escape sequence was written";
    EXPECT_EQ(told.find("░░░░"), std::string::npos) << "more of the maze was told than the cells around the player";
    EXPECT_EQ(last_line(told), "Peli päättyi: pääsit pakoon ja voitit.") << "the end of the game is not told last";
    // The journey through time ran by the clock: 24 pauses of about two seconds.
    EXPECT_GE(device.slept(), 24 * 1.5);
}

INSTANTIATE_TEST_SUITE_P(Readers, PlainWalkthrough,
                         ::testing::Values(Reader{"ThroughAPipe", false}, Reader{"AtATerminal", true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace kalvenkuru::testing
