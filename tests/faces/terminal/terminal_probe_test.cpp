// The start-up questions to the terminal: what its answers are read as, and
// that a terminal answering nothing costs only the time-out.
#include "faces/terminal/terminal_probe.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <string>
#include <string_view>

namespace kalvenkuru {
namespace {

struct AnswerCase {
    const char* name;
    std::string bytes;
    TerminalAnswers answers;
};

void PrintTo(const AnswerCase& c, std::ostream* out) { *out << c.name; }

class ParseAnswers : public ::testing::TestWithParam<AnswerCase> {};

TEST_P(ParseAnswers, ReadsWhatTheTerminalCanShow) { EXPECT_EQ(parse_answers(GetParam().bytes), GetParam().answers); }

INSTANTIATE_TEST_SUITE_P(
    Terminals, ParseAnswers,
    ::testing::Values(AnswerCase{"Nothing", "", {}}, AnswerCase{"Vt100", "\033[?1;2c", {.answered = true}},
                      AnswerCase{"XtermWithSixels",
                                 "\033P1$r0;48:2::1:2:3m\033\\\033[?64;1;2;4;6;9;15;18;21;22c",
                                 {.answered = true, .sixels = true, .colour_read = true, .direct_colour = true}},
                      AnswerCase{"SixelNotFourteen", "\033[?62;14;40c", {.answered = true}},
                      AnswerCase{"Kitty",
                                 "\033_Gi=7537;OK\033\\\033P1$r0;48:2:1:2:3m\033\\\033[?62;c",
                                 {.answered = true, .kitty_images = true, .colour_read = true, .direct_colour = true}},
                      AnswerCase{
                          "KittyQueryRefused", "\033_Gi=7537;ENOTSUPPORTED:no\033\\\033[?62c", {.answered = true}},
                      AnswerCase{"Indexed256",
                                 "\033P1$r0;48;5;16m\033\\\033[?65;1;9c",
                                 {.answered = true, .colour_read = true, .palette_256 = true}},
                      AnswerCase{"SettingNotKnown", "\033P0$r\033\\\033[?62;22c", {.answered = true}},
                      AnswerCase{"SemicolonDirect",
                                 "\033P1$r48;2;1;2;3m\033\\\033[?1;2c",
                                 {.answered = true, .colour_read = true, .direct_colour = true}},
                      AnswerCase{"KeysAroundAnswers", "ab\033[?62;4cq", {.answered = true, .sixels = true}},
                      AnswerCase{"AttributesNotEnded", "\033[?62;4", {}},
                      AnswerCase{"StringNotEnded", "\033P1$r0;48:2:1:2:3m", {}}),
    [](const auto& info) { return std::string(info.param.name); });

// tmux's own answers (256 colours read back, no sixels) and its client's
// features: RGB there means colours given in RGB reach the player.
TEST(ClientFeatures, RgbInTheListPassesColoursOn) {
    const TerminalAnswers tmux = parse_answers("\033P1$r0;48;5;16m\033\\\033[?1;2c");
    ASSERT_TRUE(tmux.palette_256);
    struct Case {
        std::string_view features;
        bool direct;
    };
    for (const Case& c : {Case{"256,RGB,bpaste,clipboard,title", true}, Case{"RGB", true}, Case{"256,title", false},
                          Case{"", false}, Case{"256,RGBA,xRGB", false}, Case{"256,title,RGB\n", false}}) {
        const TerminalAnswers answers = with_client_features(tmux, c.features);
        EXPECT_EQ(answers.direct_colour, c.direct) << c.features;
        EXPECT_TRUE(answers.answered && answers.palette_256 && !answers.sixels) << c.features;
    }
}

TEST(TerminalQueries, AskAboutImagesOnlyWhereAsked) {
    EXPECT_NE(terminal_queries(true).find("\033_G"), std::string::npos);
    EXPECT_EQ(terminal_queries(false).find("\033_G"), std::string::npos);
    // The device attributes last: their answer is the last to come.
    for (bool images : {true, false}) EXPECT_TRUE(terminal_queries(images).ends_with("\033[c"));
}

// A terminal that answers nothing; then one that answers in full.
TEST(ProbeTerminal, WaitsOnlyUntilTheAttributesOrTheTimeOut) {
    int to_game[2], from_game[2];
    ASSERT_EQ(pipe(to_game), 0);
    ASSERT_EQ(pipe(from_game), 0);
    std::string received;
    const auto start = std::chrono::steady_clock::now();
    const TerminalAnswers silent = probe_terminal(to_game[0], from_game[1], true, 40, received);
    const double waited = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    EXPECT_FALSE(silent.answered);
    EXPECT_GE(waited, 0.035);
    EXPECT_LT(waited, 0.5);
    char asked[256];
    EXPECT_EQ(read(from_game[0], asked, sizeof asked), static_cast<ssize_t>(terminal_queries(true).size()));

    const std::string answer = "x\033[?62;4c";
    ASSERT_EQ(write(to_game[1], answer.data(), answer.size()), static_cast<ssize_t>(answer.size()));
    const auto again = std::chrono::steady_clock::now();
    const TerminalAnswers answered = probe_terminal(to_game[0], from_game[1], false, 5000, received);
    EXPECT_LT(std::chrono::duration<double>(std::chrono::steady_clock::now() - again).count(), 1.0);
    EXPECT_TRUE(answered.sixels);
    EXPECT_EQ(received, answer);  // the typed key is kept for the keyboard
    for (int fd : {to_game[0], to_game[1], from_game[0], from_game[1]}) close(fd);
}

}  // namespace
}  // namespace kalvenkuru
