#include <gtest/gtest.h>
#include <langinfo.h>

#include <clocale>
#include <cstdlib>

#include "faces/terminal/screen_transcript.hpp"
#include "faces/terminal/size_notice.hpp"
#include "faces/terminal/terminal_colours.hpp"
#include "pc/code_page.hpp"
#include "services/posix/utf8_locale.hpp"

namespace kalvenkuru {
namespace {

TEST(TerminalColours, PcOrderMapsToTerminalOrder) {
    // PC: black blue green cyan red magenta brown grey, then the bright ones.
    const short expected[16] = {0, 4, 2, 6, 1, 5, 3, 7, 8, 12, 10, 14, 9, 13, 11, 15};
    for (int pc = 0; pc < 16; ++pc) {
        EXPECT_EQ(terminal_colour(pc, 256), (TerminalColour{expected[pc], false})) << pc;
        EXPECT_EQ(terminal_colour(pc, 16), (TerminalColour{expected[pc], false})) << pc;
        EXPECT_EQ(terminal_colour(pc, 8), (TerminalColour{short(expected[pc] & 7), pc >= 8})) << pc;
    }
}

TEST(TerminalColours, SgrForeground) {
    EXPECT_EQ(sgr_foreground(7, true), "");
    EXPECT_EQ(sgr_foreground(1, true), "34");
    EXPECT_EQ(sgr_foreground(4, true), "31");
    EXPECT_EQ(sgr_foreground(6, true), "33");
    EXPECT_EQ(sgr_foreground(9, true), "94");
    EXPECT_EQ(sgr_foreground(14, true), "93");
    EXPECT_EQ(sgr_foreground(9, false), "1;34");
    EXPECT_EQ(sgr_foreground(8, false), "1;30");
}

void put(TextScreen& screen, int row, int column, std::string_view utf8, int colour) {
    for (char code : utf8_to_cp437(utf8))
        screen.at(row, column++) = Cell{static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(colour)};
}

TEST(ScreenTranscript, ColoursGlyphsAndTrailingBlanks) {
    TextScreen screen;
    put(screen, 1, 3, "Kalvenkuru", 7);
    put(screen, 2, 3, "▀▀▀", 3);
    put(screen, 3, 1, " >käsi", 2);
    screen.cursor_row = 4;
    screen.cursor_column = 1;
    EXPECT_EQ(screen_transcript(screen, true),
              "  Kalvenkuru\n"
              "  \x1b[0;36m▀▀▀\x1b[0m\n"
              " \x1b[0;32m>käsi\x1b[0m\n");
}

TEST(ScreenTranscript, BlackTextStaysHidden) {
    TextScreen screen;
    put(screen, 1, 1, "a", 7);
    put(screen, 1, 2, "SECRET", 0);
    put(screen, 1, 8, "b", 12);
    put(screen, 3, 1, "hidden", 0);
    screen.cursor_row = 1;
    screen.cursor_column = 9;
    EXPECT_EQ(screen_transcript(screen, false), "a      \x1b[0;1;31mb\x1b[0m\n");
}

TEST(ScreenTranscript, ReachesTheCursorRowAfterBlankRows) {
    TextScreen screen;
    put(screen, 1, 1, "x", 7);
    screen.cursor_row = 3;
    screen.cursor_column = 5;  // blanks were typed there
    EXPECT_EQ(screen_transcript(screen, true), "x\n\n\x1b[0m\n");
    EXPECT_EQ(screen_transcript(TextScreen{}, true), "");
}

TEST(ScreenTranscript, FullRowsAndTheLastRow) {
    TextScreen screen;
    for (int row = 1; row <= SCREEN_ROWS; ++row) put(screen, row, 1, std::string(SCREEN_COLUMNS, '#'), 7);
    const std::string text = screen_transcript(screen, true);
    EXPECT_EQ(text.size(), SCREEN_ROWS * (SCREEN_COLUMNS + 1) + 4);
    EXPECT_EQ(text.substr(text.size() - 6), "#\x1b[0m\n");
}

TEST(SizeNotice, FitsTheWindow) {
    EXPECT_FALSE(window_fits(79, 25));
    EXPECT_TRUE(window_fits(80, 24));
    EXPECT_FALSE(window_fits(80, 23));
    EXPECT_TRUE(window_fits(80, 25));
    EXPECT_TRUE(window_fits(200, 60));

    const auto wide = size_notice(60, 20);
    ASSERT_EQ(wide.size(), 2u);
    EXPECT_EQ(wide[0], "Suurenna ikkunaa: Kalvenkuru tarvitsee vähintään 80 × 24");
    EXPECT_EQ(wide[1], "merkkiä. Nyt ikkunassa on 60 × 20.");

    for (int columns : {1, 5, 12, 30, 79}) {
        for (int rows : {1, 3, 24}) {
            const auto lines = size_notice(columns, rows);
            EXPECT_FALSE(lines.empty());
            EXPECT_LE(lines.size(), static_cast<std::size_t>(rows));
            for (const auto& line : lines) {
                // Whole characters only, never more than the window is wide.
                std::size_t count = 0;
                for (std::size_t pos = 0; pos < line.size(); ++count)
                    EXPECT_NE(next_utf8(line, pos), U'\xFFFD') << line;
                EXPECT_LE(count, static_cast<std::size_t>(columns)) << line;
            }
        }
    }
    EXPECT_TRUE(size_notice(0, 0).empty());
}

TEST(Utf8Locale, CodesetNames) {
    for (const char* name : {"UTF-8", "utf-8", "UTF8", "utf8", "Utf-8"}) EXPECT_TRUE(is_utf8_codeset(name)) << name;
    for (const char* name : {"ANSI_X3.4-1968", "ISO-8859-15", "UTF-16", "UTF-", "", "utf88"})
        EXPECT_FALSE(is_utf8_codeset(name)) << name;
}

TEST(Utf8Locale, FallsBackFromTheCLocale) {
    const char* saved = std::getenv("LC_ALL");
    const std::string saved_value = saved ? saved : "";
    setenv("LC_ALL", "C", 1);
    const bool found = use_utf8_locale();
    const std::string codeset = nl_langinfo(CODESET);
    std::setlocale(LC_ALL, "C");
    if (saved)
        setenv("LC_ALL", saved_value.c_str(), 1);
    else
        unsetenv("LC_ALL");
    ASSERT_TRUE(found) << "this system has no UTF-8 locale";
    EXPECT_TRUE(is_utf8_codeset(codeset)) << codeset;
}

}  // namespace
}  // namespace kalvenkuru
