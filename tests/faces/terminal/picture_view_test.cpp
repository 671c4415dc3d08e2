// The pictures in a terminal: which form each kind of terminal gets, and that
// what is written shows the picture in its colours over the whole 80 x 25 area.
#include "faces/terminal/picture_view.hpp"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <regex>
#include <string>
#include <vector>

namespace kalvenkuru {
namespace {

// An environment as the terminal would hand it over.
class Environment {
public:
    Environment(const std::vector<const char*>& variables) : texts_(variables.begin(), variables.end()) {
        for (auto& text : texts_) pointers_.push_back(text.data());
        pointers_.push_back(nullptr);
    }
    char** get() { return pointers_.data(); }

private:
    std::vector<std::string> texts_;
    std::vector<char*> pointers_;
};

// What terminals answer at start-up.
constexpr TerminalAnswers NO_ANSWER{};
constexpr TerminalAnswers PLAIN{.answered = true};
constexpr TerminalAnswers SIXELS{.answered = true, .sixels = true};
constexpr TerminalAnswers KITTY{.answered = true, .kitty_images = true, .colour_read = true, .direct_colour = true};
constexpr TerminalAnswers DIRECT{.answered = true, .colour_read = true, .direct_colour = true};
constexpr TerminalAnswers INDEXED{.answered = true, .colour_read = true, .palette_256 = true};
constexpr TerminalAnswers COLOURS_UNSAID{.answered = true, .colour_read = true};

struct FormCase {
    const char* name;
    std::vector<const char*> environment;
    TerminalAnswers answers;
    int terminfo_colours;
    PictureForm form;
    bool terminfo_direct = false;
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

class PictureFormTest : public ::testing::TestWithParam<FormCase> {};

TEST_P(PictureFormTest, BestFormTheTerminalSupports) {
    const FormCase& c = GetParam();
    Environment environment(c.environment);
    EXPECT_EQ(picture_form_for(c.answers, environment.get(), c.terminfo_colours, c.terminfo_direct), c.form);
}

INSTANTIATE_TEST_SUITE_P(
    Terminals, PictureFormTest,
    ::testing::Values(
        // The terminal's own answers count first.
        FormCase{"XtermWithSixelsOn", {"TERM=xterm"}, SIXELS, 8, PictureForm::Sixels},
        FormCase{"XtermWithDirectColours", {"TERM=xterm"}, DIRECT, 8, PictureForm::TrueColourSymbols},
        FormCase{"XtermWith256Colours", {"TERM=xterm-256color"}, INDEXED, 256, PictureForm::Colour256Symbols},
        FormCase{"KittyAnswers", {"TERM=xterm-256color"}, KITTY, 256, PictureForm::KittyImage},
        FormCase{"KittyNamedButNotAnswering", {"TERM=xterm-kitty"}, PLAIN, 256, PictureForm::TrueColourSymbols},
        FormCase{"TmuxPassingSixels", {"TERM=tmux-256color", "TMUX=/tmp/tmux,1,0"}, SIXELS, 256, PictureForm::Sixels},
        FormCase{"TmuxWithoutSixels",
                 {"TERM=tmux-256color", "TMUX=/tmp/tmux,1,0"},
                 PLAIN,
                 256,
                 PictureForm::Colour256Symbols},
        // tmux reads back 256 colours itself; its client's RGB feature adds direct colours.
        FormCase{"TmuxClientWithRgb",
                 {"TERM=tmux-256color", "TMUX=/tmp/tmux,1,0"},
                 with_client_features(INDEXED, "256,RGB,title"),
                 256,
                 PictureForm::TrueColourSymbols},
        FormCase{"DirectColourDescription", {"TERM=xterm-direct"}, PLAIN, 256, PictureForm::TrueColourSymbols, true},
        FormCase{"Xterm8Answering", {"TERM=xterm"}, PLAIN, 8, PictureForm::Colour8Symbols},
        FormCase{"XtermNamed8Reading256", {"TERM=xterm"}, INDEXED, 8, PictureForm::Colour256Symbols},
        FormCase{"ColourReadBackAsItWas16", {"TERM=xterm-16color"}, COLOURS_UNSAID, 16, PictureForm::Colour16Symbols},
        // No answer in time: the environment tells.
        FormCase{"Kitty", {"TERM=xterm-kitty"}, NO_ANSWER, 256, PictureForm::KittyImage},
        FormCase{"KittyBehindTmux",
                 {"TERM=xterm-kitty", "TMUX=tmux-socket,1,0"},
                 NO_ANSWER,
                 256,
                 PictureForm::TrueColourSymbols},
        FormCase{"Iterm2", {"TERM=xterm-256color", "TERM_PROGRAM=iTerm.app"}, NO_ANSWER, 256, PictureForm::Iterm2Image},
        FormCase{"SixelTerminal", {"TERM=mlterm"}, NO_ANSWER, 256, PictureForm::Sixels},
        FormCase{"SixelTerminalInScreen",
                 {"TERM=mlterm", "STY=1234.pts-0.host"},
                 NO_ANSWER,
                 256,
                 PictureForm::Colour256Symbols},
        FormCase{"Xterm256", {"TERM=xterm-256color"}, NO_ANSWER, 256, PictureForm::TrueColourSymbols},
        FormCase{"TmuxSaysTrueColour",
                 {"TERM=tmux-256color", "COLORTERM=truecolor"},
                 NO_ANSWER,
                 256,
                 PictureForm::TrueColourSymbols},
        FormCase{"Tmux256", {"TERM=tmux-256color"}, NO_ANSWER, 256, PictureForm::Colour256Symbols},
        FormCase{"AppleTerminalHasNoTrueColour",
                 {"TERM=xterm-256color", "TERM_PROGRAM=Apple_Terminal"},
                 NO_ANSWER,
                 256,
                 PictureForm::Colour256Symbols},
        FormCase{"Xterm16", {"TERM=xterm"}, NO_ANSWER, 16, PictureForm::Colour16Symbols},
        FormCase{"LinuxConsole", {"TERM=linux"}, NO_ANSWER, 8, PictureForm::Colour8Symbols},
        FormCase{"NoColours", {"TERM=vt100"}, NO_ANSWER, -1, PictureForm::Described}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(PictureFormNames, EveryFormHasTheNameItIsAskedBy) {
    const std::pair<const char*, PictureForm> names[] = {
        {"kitty", PictureForm::KittyImage},
        {"iterm", PictureForm::Iterm2Image},
        {"sixel", PictureForm::Sixels},
        {"truecolour", PictureForm::TrueColourSymbols},
        {"truecolor", PictureForm::TrueColourSymbols},
        {"24bit", PictureForm::TrueColourSymbols},
        {"256", PictureForm::Colour256Symbols},
        {"16", PictureForm::Colour16Symbols},
        {"8", PictureForm::Colour8Symbols},
        {"none", PictureForm::Described},
    };
    for (const auto& [name, form] : names) EXPECT_EQ(picture_form_named(name), form) << name;
    for (const char* unknown : {"", "Kitty", "sixels", "4", "256 "})
        EXPECT_FALSE(picture_form_named(unknown)) << unknown;
}

// What draw_picture_for writes, read back as text.
std::string drawn(const GraphicsScreen& screen, const std::vector<const char*>& variables, PictureForm form) {
    Environment environment(variables);
    std::FILE* out = std::tmpfile();
    draw_picture_for(out, SCREEN_COLUMNS, SCREEN_ROWS, screen, form, environment.get());
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    return text;
}

std::string erased() {
    std::FILE* out = std::tmpfile();
    erase_picture(out);
    std::string text(static_cast<std::size_t>(std::ftell(out)), '\0');
    std::rewind(out);
    text.resize(std::fread(text.data(), 1, text.size(), out));
    std::fclose(out);
    return text;
}

// Colour 1 everywhere, set to 6-bit (63, 32, 0): 8-bit (255, 130, 0).
GraphicsScreen orange_screen() {
    GraphicsScreen screen;
    screen.frame.fill(1);
    screen.dac[3] = 63;
    screen.dac[4] = 32;
    screen.dac[5] = 0;
    return screen;
}

TEST(PictureView, SixBitColoursBecomeFullRange) {
    EXPECT_EQ(dac_to_8bit(0), 0);
    EXPECT_EQ(dac_to_8bit(63), 255);
    EXPECT_EQ(dac_to_8bit(32), 130);
    EXPECT_EQ(dac_to_8bit(64 + 63), 255);  // the registers keep six bits
}

TEST(PictureView, SymbolsFillEveryRowInThePicturesColours) {
    const std::string text = drawn(orange_screen(), {"TERM=xterm-256color"}, PictureForm::TrueColourSymbols);
    EXPECT_NE(text.find("255;130;0"), std::string::npos);
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        EXPECT_NE(text.find("\033[" + std::to_string(row) + ";1H"), std::string::npos) << "row " << row;
    }
    EXPECT_EQ(text.find("\033[26;1H"), std::string::npos);
    EXPECT_EQ(text.find('\n'), std::string::npos);  // every row is placed, none relies on a line end
    EXPECT_EQ(text.substr(text.size() - 4), "\033[0m");
}

TEST(PictureView, TextConsoleGetsOnlyTheSymbolsItsFontHas) {
    GraphicsScreen screen;
    for (std::size_t i = 0; i < FRAME_BYTES; ++i)
        screen.frame[i] = static_cast<std::uint8_t>((i % 320) * 7 / 320 + (i / 320) % 3);
    for (std::size_t i = 0; i < DAC_VALUES; ++i) screen.dac[i] = static_cast<std::uint8_t>(i * 5 % 64);
    const std::string text = drawn(screen, {"TERM=linux"}, PictureForm::Colour8Symbols);
    for (const char* symbol :
         {"▖", "▗", "▘", "▝", "▞", "▚", "▁", "▂", "▃", "▅", "▆", "▇", "▊", "▋", "▍", "▎", "▏", "░", "▒", "▓"}) {
        EXPECT_EQ(text.find(symbol), std::string::npos) << symbol;
    }
    EXPECT_NE(text.find("\033[3"), std::string::npos);  // eight-colour pens
}

// With 256, 16 or 8 colours every row is placed and coloured by the
// terminal's own numbers: with 256 only those beyond the first 16, which
// are the same on every terminal (the orange is the cube's 255, 135, 0).
TEST(PictureView, FewColoursFillEveryRowInTheTerminalsNumbers) {
    struct Case {
        PictureForm form;
        const char* colour;
        const char* not_used;  // a pattern
    };
    for (const Case& c : {Case{PictureForm::Colour256Symbols, "8;5;208m", "8;5;([0-9]|1[0-5])[;m]"},
                          Case{PictureForm::Colour16Symbols, "\033[91;", "8;5;"},
                          Case{PictureForm::Colour8Symbols, "\033[3", "8;5;|\033\\[(9|10)[0-7][;m]"}}) {
        const std::string text = drawn(orange_screen(), {"TERM=xterm-256color"}, c.form);
        EXPECT_NE(text.find(c.colour), std::string::npos) << c.colour;
        EXPECT_FALSE(std::regex_search(text, std::regex(c.not_used))) << c.not_used;
        for (int row = 1; row <= SCREEN_ROWS; ++row)
            EXPECT_NE(text.find("\033[" + std::to_string(row) + ";1H"), std::string::npos) << "row " << row;
        EXPECT_EQ(text.find('\n'), std::string::npos);
        EXPECT_EQ(text.substr(text.size() - 4), "\033[0m");
    }
}

TEST(PictureView, KittyImageStaysPutIsQuietAndIsRemovedAfterwards) {
    const std::string text = drawn(orange_screen(), {"TERM=xterm-kitty"}, PictureForm::KittyImage);
    EXPECT_EQ(text.rfind("\033[1;1H\033_Ga=T,", 0), 0u);
    EXPECT_NE(text.find("c=80,r=25,C=1,q=2"), std::string::npos);
    EXPECT_NE(erased().find("\033_Ga=d"), std::string::npos);
    EXPECT_EQ(erased().find("\033_G"), std::string::npos);  // nothing left to remove
    EXPECT_NE(erased().find("\033[2J"), std::string::npos);
}

TEST(PictureView, SixelsAreDrawnFromTheTopLeftWithoutScrolling) {
    const std::string text = drawn(orange_screen(), {"TERM=mlterm"}, PictureForm::Sixels);
    EXPECT_EQ(text.rfind("\033[?80h\033[1;1H\033P", 0), 0u);
    EXPECT_NE(text.find("\033[?80l"), std::string::npos);
    EXPECT_NE(text.find(";2;100;5"), std::string::npos);  // the orange, in the percent of sixel colours
}

// An xterm with sixels switched on, say, or any terminal told which form to
// take: the image protocol is spoken whatever the terminal's name.
TEST(PictureView, ImagesReachTerminalsNotKnownByName) {
    const std::string sixels = drawn(orange_screen(), {"TERM=xterm-256color"}, PictureForm::Sixels);
    EXPECT_NE(sixels.find("\033P"), std::string::npos);
    EXPECT_NE(sixels.find(";2;100;5"), std::string::npos);
    EXPECT_GT(sixels.size(), 1000u);
    const std::string kitty = drawn(orange_screen(), {"TERM=xterm-256color"}, PictureForm::KittyImage);
    EXPECT_EQ(kitty.rfind("\033[1;1H\033_Ga=T,", 0), 0u);
    EXPECT_NE(kitty.find("q=2"), std::string::npos);
    const std::string iterm = drawn(orange_screen(), {"TERM=xterm-256color"}, PictureForm::Iterm2Image);
    EXPECT_NE(iterm.find("\033]1337;File=inline=1"), std::string::npos);
}

// Colours given in RGB or as one of 256 reach terminals whose names chafa
// does not know for them: a plain "xterm" that answered it takes RGB, tmux
// with COLORTERM set.
TEST(PictureView, SymbolColoursReachTerminalsNotKnownForThem) {
    for (const char* term : {"TERM=xterm", "TERM=tmux-256color", "TERM=screen"}) {
        EXPECT_NE(drawn(orange_screen(), {term}, PictureForm::TrueColourSymbols).find("255;130;0"), std::string::npos)
            << term;
    }
    EXPECT_NE(drawn(orange_screen(), {"TERM=linux"}, PictureForm::Colour256Symbols).find("8;5;"), std::string::npos);
}

TEST(PictureView, APictureInWordsWritesNothing) {
    EXPECT_EQ(drawn(orange_screen(), {"TERM=vt100"}, PictureForm::Described), "");
}

}  // namespace
}  // namespace kalvenkuru
