// The terminal device on a real pseudo-terminal: a child process owns the
// device, this process plays the terminal (it types bytes and reads what is
// drawn) and reads what the child's device delivered from a report pipe.
#include "faces/terminal/terminal_device.hpp"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <sys/ioctl.h>
#include <sys/wait.h>
#include <termios.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <regex>
#include <string>
#include <vector>

#include "faces/terminal/emulated_terminal.hpp"
#include "faces/terminal/pty_child.hpp"
#include "faces/terminal/terminal_colours.hpp"
#include "faces/terminal/viewport.hpp"
#include "pc/code_page.hpp"

namespace kalvenkuru {
namespace {

using namespace testing;

TextScreen sample_screen() {
    TextScreen screen;
    auto put = [&](int row, int column, std::string_view utf8, int colour) {
        for (char code : utf8_to_cp437(utf8))
            screen.at(row, column++) = {static_cast<std::uint8_t>(code), static_cast<std::uint8_t>(colour)};
    };
    put(1, 22, "Kalvenkuru  v. 1.1", 7);
    put(2, 22, "▀▀▀▀▀▀▀▀▀▀", 3);
    put(3, 1, "sininen", 1);
    put(4, 1, "punainen", 4);
    put(5, 1, "vaaleansininen", 9);
    put(6, 1, "§§§", 0);  // black on black: never to be seen
    put(7, 1, " >", 2);
    screen.cursor_row = 7;
    screen.cursor_column = 3;
    return screen;
}

// True if the output draws `text` in the terminal colour given by its SGR number
// (curses may set the black background between the two).
bool drawn_in(const std::string& output, const std::string& sgr, const std::string& text) {
    return std::regex_search(output, std::regex("\x1b\\[" + sgr + "m(\x1b\\[40m)?" + text));
}

void report_keys(TerminalDevice& device, const Reporter& reporter) {
    device.present(sample_screen());
    reporter.say("READY");
    for (;;) {
        const KeyEvent event = device.next_event();
        reporter.event(event, device);
        if (event.kind == KeyEvent::Kind::InputEnded) return;
    }
}

// The start-up questions are asked before anything is drawn; answers that
// come too late for them are swallowed, never typed.
TEST(TerminalDevice, AnswersToTheStartUpQuestionsAreNeverTyped) {
    PtyChild child(report_keys);
    ASSERT_EQ(child.report(), "READY");
    const std::string& asked = child.output();
    EXPECT_NE(asked.find("\033[c"), std::string::npos);
    EXPECT_NE(asked.find("\033_Gi="), std::string::npos);
    EXPECT_LT(asked.find("\033[c"), asked.find("Kalvenkuru"));
    child.type("\033[?62;4;22c\033_Gi=7537;OK\033\\\033P1$r0;48:2:1:2:3m\033\\a");
    EXPECT_EQ(child.report(), "C 97");
    child.type("b");
    EXPECT_EQ(child.report(), "C 98");
}

TEST(TerminalDevice, KeysArriveAsThePcKeyboardGivesThem) {
    PtyChild child(report_keys);
    ASSERT_EQ(child.report(), "READY");
    struct Case {
        const char* typed;
        const char* delivered;
    };
    const Case cases[] = {
        {"k", "C 107"},
        {"ä", "C 132"},
        {"Ö", "C 153"},
        {"\r", "C 13"},
        {"\x7f", "C 8"},
        {"\b", "C 8"},
        {"\x1bOA", "E 72"},      // up, as the keypad sends it
        {"\x1bOD", "E 75"},      // left
        {"\x1b[3~", "E 83"},     // Delete
        {"\x1bOP", "E 59"},      // F1
        {"\x1b[1;5D", "E 115"},  // Ctrl+Left
        {"€y", "C 121"},         // no code-page-437 form: nothing typed
        {"\t", "C 9"},
        {"\x1b", "C 27"},               // Esc alone, told apart by its pause
        {"\x1b[B", "E 80"},             // down, as CSI whatever the mode
        {"←y", "C 121"},                // a pasted arrow symbol is no Esc
        {"\x1b[200~\x1b[Iq", "C 113"},  // paste marker, focus: swallowed
        {"z", "C 122"},
    };
    for (const auto& c : cases) {
        child.type(c.typed);
        EXPECT_EQ(child.report(), c.delivered) << "typed " << c.typed;
    }
    kill(child.pid(), SIGTERM);
    EXPECT_EQ(child.report(), "END 15");
    EXPECT_EQ(child.report(), "RESTORED");
    EXPECT_EQ(child.wait_exit(), 0);
}

TEST(TerminalDevice, DrawsTheScreenInPcColoursAndGlyphs) {
    PtyChild child(report_keys);
    ASSERT_EQ(child.report(), "READY");
    const std::string drawn = child.output();
    EXPECT_NE(drawn.find("Kalvenkuru"), std::string::npos);
    EXPECT_NE(drawn.find("▀▀▀▀▀▀▀▀▀▀"), std::string::npos);
    EXPECT_TRUE(drawn_in(drawn, "36", "▀▀▀▀▀▀▀▀▀▀"));      // PC 3 cyan
    EXPECT_TRUE(drawn_in(drawn, "34", "sininen"));         // PC 1 is blue
    EXPECT_TRUE(drawn_in(drawn, "31", "punainen"));        // PC 4 is red
    EXPECT_TRUE(drawn_in(drawn, "94", "vaaleansininen"));  // PC 9 light blue
    EXPECT_NE(drawn.find("\x1b[40m"), std::string::npos);  // on black
    EXPECT_EQ(drawn.find("§"), std::string::npos);         // colour 0 stays invisible
    EXPECT_EQ(drawn.find("Suurenna"), std::string::npos);
    // Ctrl-C ends the game the same clean way, and its last screen is printed
    // again after the terminal has left the game's screen.
    kill(child.pid(), SIGINT);
    EXPECT_EQ(child.report(), "END 2");
    EXPECT_EQ(child.report(), "RESTORED");
    EXPECT_EQ(child.wait_exit(), 0);
    const std::string all = child.output();
    const auto left = all.rfind("\x1b[?1049l");
    ASSERT_NE(left, std::string::npos);
    const std::string after = all.substr(left);
    EXPECT_NE(after.find("                     Kalvenkuru  v. 1.1"), std::string::npos);
    EXPECT_NE(after.find("\x1b[0;36m▀▀▀▀▀▀▀▀▀▀"), std::string::npos);
    EXPECT_NE(after.find(" \x1b[0;32m>\x1b[0m\r\n"), std::string::npos);
    EXPECT_EQ(after.find("§"), std::string::npos);
}

// Write calls this process has made, or -1 where the system does not count them.
long write_calls() {
    std::FILE* io = std::fopen("/proc/self/io", "r");
    if (io == nullptr) return -1;
    long calls = -1;
    char name[32];
    long value = 0;
    while (std::fscanf(io, "%31s %ld", name, &value) == 2)
        if (std::string_view(name) == "syscw:") calls = value;
    std::fclose(io);
    return calls;
}

void count_the_writes_of_an_update(TerminalDevice& device, const Reporter& reporter) {
    TextScreen screen = sample_screen();
    device.present(screen);
    // Rows far apart in other colours, and the cursor elsewhere: moves between them.
    screen.at(3, 1) = {'S', 14};
    screen.at(12, 40) = {'X', 4};
    screen.at(20, 70) = {'Y', 10};
    screen.cursor_row = 20;
    screen.cursor_column = 71;
    const long before = write_calls();
    device.present(screen);
    const long after = write_calls();
    reporter.say(before < 0 || after < 0 ? "UNCOUNTED" : "WRITES " + std::to_string(after - before));
    reporter.event(device.next_event(), device);
}

// The terminal gets an update whole, in one write, not a piece at every move.
TEST(TerminalDevice, AnUpdateReachesTheTerminalInOneWrite) {
    PtyChild child(count_the_writes_of_an_update);
    const std::string writes = child.report();
    if (writes == "UNCOUNTED") GTEST_SKIP() << "this system does not count a process's writes";
    EXPECT_EQ(writes, "WRITES 1");
    const std::string drawn = child.output();
    EXPECT_TRUE(drawn_in(drawn, "93", "S"));
    EXPECT_TRUE(drawn_in(drawn, "31", "X"));
    EXPECT_TRUE(drawn_in(drawn, "92", "Y"));
    child.type("q");
    EXPECT_EQ(child.report(), "C 113");
}

// A prompt and the maze in turn: letters typed in the prompt's green, steps
// that light the grey walls around the player and put out the ones behind,
// then (after a picture, see below) letters again.
std::vector<TextScreen> prompt_then_maze_then_prompt() {
    std::vector<TextScreen> screens;
    TextScreen screen = sample_screen();
    screens.push_back(screen);
    auto type_letters = [&](int count) {
        for (int i = 0; i < count; ++i) {
            screen.at(7, screen.cursor_column++) = {static_cast<std::uint8_t>('a' + i), 2};
            screens.push_back(screen);
        }
    };
    type_letters(3);
    const int prompt_end = screen.cursor_column;
    for (int row = 10; row < 20; ++row) {
        for (int column = 39; column <= 41; ++column) {
            screen.at(row - 2, column) = {176, 0};
            for (int lit = row - 1; lit <= row + 1; ++lit) screen.at(lit, column) = {176, 7};
        }
        screen.at(row, 40) = {'@', 7};
        screen.cursor_row = row + 1;
        screen.cursor_column = 1;
        screens.push_back(screen);
    }
    screen.cursor_row = 7;
    screen.cursor_column = prompt_end;
    type_letters(6);
    return screens;
}

// Where the picture comes: after the maze's steps, before the last letters.
constexpr std::size_t PICTURE_BEFORE = 14;

// The picture leaves the terminal in colours of its own; the text after it
// must still show every cell in its colour.
GraphicsScreen striped_picture() {
    GraphicsScreen picture;
    for (std::size_t i = 0; i < picture.frame.size(); ++i) picture.frame[i] = static_cast<std::uint8_t>(i / 3200 % 4);
    const std::uint8_t palette[] = {0, 0, 0, 63, 0, 0, 0, 63, 0, 63, 63, 63};
    std::copy(std::begin(palette), std::end(palette), picture.dac.begin());
    return picture;
}

void show_one_screen_a_key(TerminalDevice& device, const Reporter& reporter) {
    const auto screens = prompt_then_maze_then_prompt();
    for (std::size_t i = 0; i < screens.size(); ++i) {
        if (i == PICTURE_BEFORE) {
            device.set_graphics_mode();
            device.present_graphics(striped_picture());
            reporter.say("PICTURE");
            if (device.next_event().kind == KeyEvent::Kind::InputEnded) return;
            device.set_text_mode();
        }
        device.present(screens[i]);
        reporter.say("SHOWN " + std::to_string(i));
        if (device.next_event().kind == KeyEvent::Kind::InputEnded) return;
    }
}

// Every cell of the screen as the terminal shows it: the glyph, its colour on
// black (the bright ones bold where the terminal has 8 colours), and the
// cursor in its place.
void expect_terminal_shows(const EmulatedTerminal& terminal, const TextScreen& screen, int colours, std::size_t index) {
    for (int row = 1; row <= SCREEN_ROWS; ++row) {
        for (int column = 1; column <= SCREEN_COLUMNS; ++column) {
            const Cell& cell = screen.at(row, column);
            const VTermScreenCell shown = terminal.cell(row - 1, column - 1);
            SCOPED_TRACE("screen " + std::to_string(index) + ", row " + std::to_string(row) + ", column " +
                         std::to_string(column));
            ASSERT_EQ(EmulatedTerminal::palette_index(shown.bg, false), 0);
            if (!cell_shown(cell)) {
                ASSERT_EQ(EmulatedTerminal::text_of(shown), U" ");
                continue;
            }
            ASSERT_EQ(EmulatedTerminal::text_of(shown), std::u32string(1, cp437_to_unicode(cell.character)));
            const TerminalColour colour = terminal_colour(cell.colour, colours);
            ASSERT_EQ(EmulatedTerminal::palette_index(shown.fg, true), colour.colour);
            ASSERT_EQ(shown.attrs.bold != 0, colour.bold);
        }
    }
    EXPECT_EQ(terminal.cursor().row, screen.cursor_row - 1);
    EXPECT_EQ(terminal.cursor().col, screen.cursor_column - 1);
}

// The terminal is left in the colour the updates end in, and changes it when
// the game moves from typing to the maze and back; whatever it is left in,
// before a picture and after it, every cell shows its own colour, and an
// update in that colour sends no way back to it.
TEST(TerminalDevice, EveryCellKeepsItsColourWhileTheTerminalFollowsTheUpdates) {
    for (const auto& [term, colours] : {std::pair{"xterm-256color", 256}, std::pair{"xterm", 8}}) {
        SCOPED_TRACE(term);
        const auto screens = prompt_then_maze_then_prompt();
        PtyChild child(show_one_screen_a_key, {.term = term});
        EmulatedTerminal terminal(80, 25);
        std::size_t seen = 0;
        std::vector<std::string> updates;
        for (std::size_t i = 0; i < screens.size(); ++i) {
            if (i == PICTURE_BEFORE) {
                ASSERT_EQ(child.report(), "PICTURE");
                child.type(" ");
            }
            ASSERT_EQ(child.report(), "SHOWN " + std::to_string(i));
            const std::string& output = child.output(0.05);
            updates.push_back(output.substr(seen));
            seen = output.size();
            terminal.feed(updates.back());
            expect_terminal_shows(terminal, screens[i], colours, i);
            child.type(" ");
        }
        EXPECT_EQ(child.report(), "RESTORED");
        const std::string way_back = "\x1b[39;49m";
        const std::size_t first_letter = 1, last_step = screens.size() - 7, last_letter = screens.size() - 1;
        for (std::size_t update : {first_letter, last_step, last_letter})
            EXPECT_EQ(updates[update].find(way_back), std::string::npos)
                << "update " << update << ": " << updates[update];
        EXPECT_LE(updates[last_letter].size(), 12u) << updates[last_letter];
    }
}

TEST(TerminalDevice, InputEndsWhenTheTerminalGoes) {
    for (bool ignore_hangup : {false, true}) {
        PtyChild child(report_keys, {.ignore_hangup = ignore_hangup});
        ASSERT_EQ(child.report(), "READY");
        child.type("a");
        EXPECT_EQ(child.report(), "C 97");
        child.hang_up();
        // The hang-up and its SIGHUP come together; either may be seen first.
        const std::string ended = child.report();
        if (ignore_hangup)
            EXPECT_EQ(ended, "END 0");
        else
            EXPECT_TRUE(ended == "END 0" || ended == "END 1") << ended;
        EXPECT_EQ(child.wait_exit(), 0) << "ignoring SIGHUP: " << ignore_hangup;
    }
}

TEST(TerminalDevice, WaitsForAWindowLargeEnough) {
    PtyChild child(report_keys, {.columns = 60, .rows = 20});
    ASSERT_EQ(child.report(), "READY");
    const std::string notice = child.output();
    EXPECT_NE(notice.find("Suurenna ikkunaa: Kalvenkuru tarvitsee vähintään 80 × 24"), std::string::npos);
    EXPECT_EQ(notice.find("Kalvenkuru  v. 1.1"), std::string::npos);
    child.type("a");  // not seen: the game cannot be seen either
    EXPECT_EQ(child.report(0.5), "");
    child.resize(100, 30);
    const std::string game = child.output(0.5).substr(notice.size());
    EXPECT_NE(game.find("Kalvenkuru  v. 1.1"), std::string::npos);
    child.type("b");
    EXPECT_EQ(child.report(), "C 98");
    child.resize(79, 25);
    EXPECT_NE(child.output(0.5).rfind("Suurenna"), std::string::npos);
    kill(child.pid(), SIGHUP);
    EXPECT_EQ(child.report(), "END 1");
    EXPECT_EQ(child.report(), "RESTORED");
}

void sleep_then_poll(TerminalDevice& device, const Reporter& reporter) {
    device.present(sample_screen());
    KeyEvent event;
    reporter.say(device.poll_event(event) ? "KEY" : "NONE");
    const auto start = Clock::now();
    device.sleep(0.3);
    reporter.say(std::chrono::duration<double>(Clock::now() - start).count() >= 0.3 ? "SLEPT" : "SHORT");
    // The key typed during the sleep has arrived: polling hands it over.
    reporter.say(device.poll_event(event) ? "KEY " + std::to_string(event.code) : "NONE");
    const auto long_sleep = Clock::now();
    device.sleep(60);
    const double slept = std::chrono::duration<double>(Clock::now() - long_sleep).count();
    reporter.say(slept < 10 ? "WOKEN" : "OVERSLEPT");
    reporter.say(device.poll_event(event) ? "POLL " + std::to_string(int(event.kind)) : "NONE");
    reporter.event(device.next_event(), device);
}

TEST(TerminalDevice, SleepsAndPollsWithoutTakingKeysEarly) {
    PtyChild child(sleep_then_poll);
    EXPECT_EQ(child.report(), "NONE");
    child.type("w");
    EXPECT_EQ(child.report(), "SLEPT");
    EXPECT_EQ(child.report(), "KEY 119");
    kill(child.pid(), SIGTERM);  // ends the long sleep at once
    EXPECT_EQ(child.report(), "WOKEN");
    EXPECT_EQ(child.report(), "POLL " + std::to_string(int(KeyEvent::Kind::InputEnded)));
    EXPECT_EQ(child.report(), "END 15");
    EXPECT_EQ(child.report(), "RESTORED");
}

TEST(TerminalDevice, CtrlBackslashStopsLikeTheOtherSignals) {
    PtyChild child(report_keys);
    ASSERT_EQ(child.report(), "READY");
    child.type("\x1c");  // the terminal makes Ctrl-\ a SIGQUIT
    EXPECT_EQ(child.report(), "END " + std::to_string(SIGQUIT));
    EXPECT_EQ(child.report(), "RESTORED");
    EXPECT_EQ(child.wait_exit(), 0);
}

void sleep_long(TerminalDevice& device, const Reporter& reporter) {
    device.present(sample_screen());
    reporter.say("SLEEPING");
    const auto start = Clock::now();
    device.sleep(60);
    reporter.say(std::chrono::duration<double>(Clock::now() - start).count() < 10 ? "WOKEN" : "OVERSLEPT");
    reporter.event(device.next_event(), device);
}

// As under nohup: no SIGHUP comes, yet a closed terminal ends the sleep.
TEST(TerminalDevice, SleepEndsWhenTheTerminalCloses) {
    PtyChild child(sleep_long, {.ignore_hangup = true});
    ASSERT_EQ(child.report(), "SLEEPING");
    child.type("ab");  // keys during the sleep do not end it
    EXPECT_EQ(child.report(0.5), "");
    child.hang_up();
    EXPECT_EQ(child.report(), "WOKEN");
    EXPECT_EQ(child.report(), "END 0");  // with no terminal, the keys before it count for nothing
    EXPECT_EQ(child.wait_exit(), 0);
}

void show_a_picture(TerminalDevice& device, const Reporter& reporter) {
    device.present(sample_screen());
    device.set_graphics_mode();
    device.present_graphics(GraphicsScreen{});
    reporter.say("PICTURE");
    reporter.event(device.next_event(), device);
    device.set_text_mode();
    TextScreen after;
    after.at(1, 1) = {'T', 14};
    device.present(after);
    reporter.say("TEXT");
    reporter.event(device.next_event(), device);
}

TEST(TerminalDevice, KeysWorkWhileAPictureShows) {
    PtyChild child(show_a_picture);
    ASSERT_EQ(child.report(), "PICTURE");
    child.type("k");
    EXPECT_EQ(child.report(), "C 107");
    EXPECT_EQ(child.report(), "TEXT");
    const std::string drawn = child.output();
    EXPECT_TRUE(drawn_in(drawn, "93", "T"));  // yellow, after the picture
    child.type("\r");
    EXPECT_EQ(child.report(), "C 13");
    EXPECT_EQ(child.report(), "RESTORED");
    // The last text screen is what stays, not the one before the picture.
    const std::string all = child.output();
    const std::string after = all.substr(all.rfind("\x1b[?1049l"));
    EXPECT_NE(after.find("\x1b[0;93mT\x1b[0m\r\n"), std::string::npos);
    EXPECT_EQ(after.find("Kalvenkuru"), std::string::npos);
}

}  // namespace
}  // namespace kalvenkuru
