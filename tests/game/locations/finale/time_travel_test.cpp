/*
 * Checks the timed pause, the time travel show built on it, the final question and the two
 * endings, all against a simulated clock that adds up the seconds slept. The pause cases settle
 * how long one pause lasts, and the show tests then count whole pauses. In the show the lever
 * text, the events and the witch's words lead to a question, whose first non-empty answer chooses
 * between MirrorEnding and FailureEnding. The endings are also run on their own, the mirror one
 * with a picture made up in memory.
 */
#include "game/locations/finale/time_travel.hpp"

#include <sstream>

#include "game/locations/finale/finale.hpp"
#include "game/locations/finale/pauses.hpp"
#include "game/pictures/image_file.hpp"
#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

// The witch's words as they stand when the question is put. The tests add a line end after them
// for the empty row, then any carried items, then the question.
const std::string WITCH = wrapped({
    "Tipahdat pyörteestä miälisairaalan portin ulkopuolelle. Sinua odottaa kuitenkin yllätys.",
    "Noita ei nimittäin ole tyytyväinen saamansa 'ihmisen' pään laatuun. Noita sanoo tarvitsevansa",
    "ihmisen pään ja ottavansa sen vaikka sinulta. Ehdit tehdä yhden harkitun liikkeen ennen kuin noita",
    "heittää päällesi ihmiseltä pään irroittavan loitsun.",
});

// ---- timed_pause ----

struct PauseCase {
    // Seconds since midnight at which the pause begins.
    double start;
    double lasts;  // how long the pause sleeps, to within one step
};

class TimedPause : public ::testing::TestWithParam<PauseCase> {};

TEST_P(TimedPause, EndsTwoSecondsAfterTheRoundedStart) {
    HeadlessDevice device(GetParam().start);
    Console console(device);
    timed_pause(console);
    // The lower bound leaves room for floating-point error only. The upper one allows a single
    // sleeping step, as the pause can notice its end only between steps.
    EXPECT_GT(device.slept(), GetParam().lasts - 1e-9);
    EXPECT_LT(device.slept(), GetParam().lasts + 0.01);
}

// The start is rounded to a whole second, halves upwards, and the pause ends two seconds after
// that. From 100.4 it runs to 102, which is 1.6 seconds; from 100.5 it runs to 103, which is 2.5.
// From 86399.7 the end is 86402, two seconds into the next day, so 2.3 seconds pass although the
// clock has gone back to 0.
INSTANTIATE_TEST_SUITE_P(
    Starts, TimedPause,
    ::testing::Values(PauseCase{100.0, 2.0}, PauseCase{100.4, 1.6}, PauseCase{100.5, 2.5}, PauseCase{100.9, 2.1},
                      // just before midnight the clock starts again from 0 meanwhile
                      PauseCase{86399.7, 2.3}, PauseCase{86399.2, 1.8}, PauseCase{86398.9, 2.1}, PauseCase{0.2, 1.8}),
    kalvenkuru::testing::named_by([](const PauseCase& c) { return kalvenkuru::testing::case_name("at", c.start); }));

// A clock set back while the game waits (daylight saving time ending, say).
class ClockSetBack : public HeadlessDevice {
public:
    using HeadlessDevice::HeadlessDevice;
    void sleep(double seconds) override {
        HeadlessDevice::sleep(seconds);
        // The hour is taken off once, after the first sleep, so the pause has already read its
        // start when the clock jumps. From then on the clock runs normally.
        if (!set_back_) set_clock(clock() - 3600);
        set_back_ = true;
    }

private:
    bool set_back_ = false;
};

// The clock falls from just over 40000 to about 36400. A pause that merely waited for 40002 would
// sleep for another hour, so the limit of 3 seconds shows that the jump is noticed.
TEST(TimedPauseClock, StillEndsWhenTheClockIsSetBack) {
    ClockSetBack device(40000.0);
    Console console(device);
    timed_pause(console);
    EXPECT_LE(device.slept(), 3.0 + 1e-9);
}

TEST(TimedPauseClock, ShowsTheScreenAndReadsNoKey) {
    HeadlessDevice device;
    // type_ahead puts the key there before the pause begins, so a pause that read keys would
    // swallow it.
    device.type_ahead("k");
    Console console(device);
    console.print_line("odota");
    timed_pause(console);
    ASSERT_FALSE(device.screens().empty());
    EXPECT_EQ(screen_row(device.last_screen(), 1), "odota");
    EXPECT_EQ(console.poll_key(), "k");  // the key typed meanwhile is still there
}

// ---- TimeTravel ----

class TimeTravelTest : public GameTest {
protected:
    // Without an answer the question runs out of keys and throws ProgramEnd, which is reported as
    // TimeTravel itself. The screens presented up to then stay on the device for checking.
    Location travel() {
        try {
            return TimeTravel(game);
        } catch (const ProgramEnd&) {
            return Location::TimeTravel;
        }
    }
    // The first presented screen that shows this text.
    const TextScreen* first_showing(const std::string& text) {
        // Goes through the screens in the order they were presented and gives a pointer into the
        // device's own list, or null if none matches. The tests call it only after the run has
        // ended.
        for (const auto& s : device.screens())
            if (contains(screen_text(s), text)) return &s;
        return nullptr;
    }
};

TEST_F(TimeTravelTest, TheShowRunsByTheClock) {
    const double started = device.clock();
    travel();
    // 24 pauses of about two seconds each
    EXPECT_GE(device.slept(), 24 * 1.5);
    // Rounding lets one pause last from 1.5 to 2.5 seconds, so the whole show must take between 36
    // and 60.
    EXPECT_LE(device.slept(), 24 * 2.5);
    EXPECT_NEAR(device.clock() - started, device.slept(), 1e-6);  // no key was read meanwhile

    const TextScreen* lever = first_showing("Vedät vivusta ja maa jalkojesi alla tärisee.");
    // Stops the test here if the text was never shown, since the next check dereferences the
    // pointer.
    ASSERT_NE(lever, nullptr);
    EXPECT_EQ(screen_row(*lever, 1).rfind("Vedät vivusta ja maa jalkojesi alla tärisee. Imeydyt aikapyörteeseen", 0),
              0u);

    // the events stack up under the heading, one per pause
    const TextScreen& show = *first_showing(std::string(TIME_TRAVEL_EVENTS.back()) + "\n");
    EXPECT_EQ(screen_row(show, 1), "Lennät läpi ajan ja edessäsi vilahtelee seuraavat tapahtumat :");
    EXPECT_EQ(screen_row(show, 2), run_of("▀", 62));
    EXPECT_EQ(show.at(2, 1).colour, 1);
    // The heading and its underline fill rows 1 and 2, so event i stands on row 3 + i. Its colour
    // is read at column 4, the first letter after three blanks.
    for (int i = 0; i < EVENT_COUNT; ++i) {
        EXPECT_EQ(screen_row(show, 3 + i), TIME_TRAVEL_EVENTS[i]) << i;
        EXPECT_EQ(show.at(3 + i, 4).colour, 7);
    }
    // each event line appeared on a screen of its own, before the next one
    for (int i = 0; i + 1 < EVENT_COUNT; ++i) {
        // The line end in the search keeps to the complete event line. On the first screen that
        // has it, the next event's row, 4 + i, must still be empty. The last event has no
        // successor and is left out of the loop.
        const TextScreen* s = first_showing(std::string(TIME_TRAVEL_EVENTS[i]) + "\n");
        ASSERT_NE(s, nullptr);
        EXPECT_EQ(screen_row(*s, 4 + i), "") << i;
    }

    EXPECT_EQ(screen(), WITCH + "\nMitä siis käytät ?\n");
}

// A device that notes the clock at each screen it is shown.
class ClockedScreens : public HeadlessDevice {
public:
    // The base class stores the screen first and the time is added right after, so shown_at[i]
    // belongs to screens()[i]. first_showing relies on both lists growing together.
    void present(const TextScreen& screen) override {
        HeadlessDevice::present(screen);
        shown_at.push_back(clock());
    }
    // When a screen first showed the text, or -1.
    double first_showing(const std::string& text) const {
        for (std::size_t i = 0; i < screens().size(); ++i)
            if (contains(screen_text(screens()[i]), text)) return shown_at[i];
        // Lies before any expected time, so a text that never appeared fails the comparison.
        return -1;
    }
    // The clock reading for each presented screen, in the same order as screens().
    std::vector<double> shown_at;
};

// Each stage comes after its own number of pauses of two seconds: two after
// the lever, one before each event line, two after the last one and two after
// the witch's words, before the question.
TEST(TimeTravelStages, EachStageWaitsItsPauses) {
    ClockedScreens device;  // the clock starts on a whole second
    Console console(device);
    MemoryFiles files;
    Game game{console, files, {}, [] { return 0.0; }, find_location};
    // Any answer but the mirror will do. It lets TimeTravel return, as nothing here catches the
    // ProgramEnd thrown when keys run out.
    device.type("käsi\r");
    const double lever = device.clock();
    EXPECT_EQ(TimeTravel(game), Location::FailureEnding);

    // Texts paired with the number of pauses that come before them, counted from the lever.
    std::vector<std::pair<std::string, int>> stages = {
        {"Vedät vivusta", 0},
        {"Lennät läpi ajan", 2},
    };
    // Event 0 follows the two pauses after the lever and one of its own, so it is due after 3
    // pauses, or 6 seconds; event 1 is due after 8. The line end again asks for the complete line.
    for (int i = 0; i < EVENT_COUNT; ++i) stages.emplace_back(std::string(TIME_TRAVEL_EVENTS[i]) + "\n", 3 + i);
    // The last event comes after 2 + EVENT_COUNT pauses, and the witch two pauses later.
    stages.emplace_back("Tipahdat pyörteestä", 2 + EVENT_COUNT + 2);
    stages.emplace_back("Mitä siis käytät ?", 2 + EVENT_COUNT + 2 + 2);
    // Small overruns do not add up: a pause that ends at 102.003 is followed by one that rounds
    // its start to 102 and ends at 104. That is why 0.05 is enough even for the last stage.
    for (const auto& [text, pauses] : stages)
        EXPECT_NEAR(device.first_showing(text) - lever, 2.0 * pauses, 0.05) << text;
}

TEST_F(TimeTravelTest, EventLinesAreShortSentencesWithThreeBlanks) {
    for (const char* event : TIME_TRAVEL_EVENTS) {
        const std::string line = event;
        // rfind with position 0 can match only at the start, so this tests for a prefix. The next
        // check makes sure there is no fourth blank.
        EXPECT_EQ(line.rfind("   ", 0), 0u) << line;
        EXPECT_NE(line[3], ' ') << line;
        // Counts characters, not bytes, as ä and ö take two bytes in UTF-8. A longer line would
        // wrap and push the later events off the rows expected above.
        EXPECT_LE(utf8_length(line), 80u) << line;
    }
}

TEST_F(TimeTravelTest, CarriedItemsAreListedBeforeTheQuestion) {
    game.state.has_nail = 1;
    game.state.has_mirror = 1;
    game.state.has_excalibur = 1;
    game.state.has_clock = 0;
    game.state.has_doll_head = 0.5f;  // neither carried nor listed
    travel();
    EXPECT_EQ(screen(), WITCH + "\nnaula\npeili\nexcalibur, miekkojen miekka\nMitä siis käytät ?\n");
}

// The mirror flag is a float so that 0.5 can be tried, which does not count as carrying it.
struct FinalAnswer {
    float has_mirror;
    const char* typed;
    Location ends_in;
};

class FinalMove : public TimeTravelTest, public ::testing::WithParamInterface<FinalAnswer> {};

TEST_P(FinalMove, OnlyTheMirrorSaves) {
    game.state.has_mirror = GetParam().has_mirror;
    device.type(GetParam().typed);
    EXPECT_EQ(travel(), GetParam().ends_in);
    // The answer was read to its end and no further key was asked for.
    EXPECT_EQ(device.events_left(), 0u);
}

// Empty answers are passed over and the first other one decides. Blanks around the word are
// ignored, but capitals and endings are not, so "Peili" and "peilin" fail even with the mirror
// carried.
INSTANTIATE_TEST_SUITE_P(Answers, FinalMove,
                         ::testing::Values(FinalAnswer{1, "peili\r", Location::MirrorEnding},
                                           FinalAnswer{1, "  peili \r", Location::MirrorEnding},
                                           FinalAnswer{1, "\r\r\rpeili\r", Location::MirrorEnding},
                                           FinalAnswer{1, "Peili\r", Location::FailureEnding},
                                           FinalAnswer{1, "peilin\r", Location::FailureEnding},
                                           FinalAnswer{1, "\rkäsi\r", Location::FailureEnding},
                                           FinalAnswer{0, "peili\r", Location::FailureEnding},
                                           FinalAnswer{0.5f, "peili\r", Location::FailureEnding}),
                         kalvenkuru::testing::named_by([](const FinalAnswer& c) {
                             return kalvenkuru::testing::case_name("mirror", c.has_mirror, c.typed);
                         }));

TEST_F(TimeTravelTest, EmptyAnswersAskAgainWithoutTheItems) {
    game.state.has_mirror = 1;
    // Two empty answers give three questions in all, while the item list appears once, above the
    // first of them.
    device.type("\r\r");
    travel();
    EXPECT_EQ(screen(), WITCH + "\npeili\nMitä siis käytät ?\nMitä siis käytät ?\nMitä siis käytät ?\n");
}

TEST_F(TimeTravelTest, KeysTypedDuringTheShowArriveAtTheQuestion) {
    game.state.has_mirror = 1;
    device.type_ahead("peili\r");
    EXPECT_EQ(travel(), Location::MirrorEnding);
    EXPECT_GE(device.slept(), 24 * 1.5);  // the show was not cut short
}

TEST_F(TimeTravelTest, EnterTypedDuringTheShowOnlyAsksAgain) {
    game.state.has_mirror = 1;
    // This return is already waiting when the question comes up and answers it with nothing. The
    // mirror is then typed at the second question, hence the count of 2.
    device.type_ahead("\r");
    device.type("peili\r");
    EXPECT_EQ(travel(), Location::MirrorEnding);
    EXPECT_EQ(count_of(screen(), "Mitä siis käytät ?"), 2);
}

// ---- The endings ----

TEST_F(TimeTravelTest, FailureEndingEndsAtOnceLeavingItsText) {
    // No keys are queued, so reaching End shows that this ending waits for none, and its text
    // stays on the screen.
    EXPECT_EQ(play(Location::FailureEnding), Location::End);
    EXPECT_EQ(screen(),
              "Aijai... ei tainnut tehota. Nyt on kuitenkin tältä pojalta pää irti.\n"
              "Mitä tästä voimme oppia tulevia seikkailuja silmällä pitäen?\n"
              "Ainakin sen, että noidan saa suututtaa, mutta täytyy tietää miten noita\n"
              "lepytetään(/tapetaan)...\n");
}

// A picture of one colour: every pixel colour 1, which is a mid grey.
void write_ending_picture(MemoryFiles& files) {
    std::ostringstream palette;
    // 768 numbers are 256 colours of three components each. i / 3 == 1 holds for i = 3, 4 and 5,
    // so only colour 1 gets the value 32 in its three components and the rest are black.
    for (int i = 0; i < 768; ++i) palette << (i / 3 == 1 ? 32 : 0) << "\r\n";
    std::ostringstream image(std::ios::binary);
    std::array<std::uint8_t, FRAME_BYTES> frame;
    frame.fill(1);
    write_image(image, frame);
    const std::string palette_text = palette.str();
    // The palette and the image are stored under the two names that MirrorEnding opens.
    files.files["vansu2.pal"].assign(palette_text.begin(), palette_text.end());
    const std::string image_bytes = image.str();
    files.files["vansu2.kuv"].assign(image_bytes.begin(), image_bytes.end());
}

TEST_F(TimeTravelTest, MirrorEndingShowsTheTextThenThePictureThenAnEmptyScreen) {
    write_ending_picture(files);
    device.type("x").type("y");
    EXPECT_EQ(MirrorEnding(game), Location::End);
    EXPECT_EQ(device.events_left(), 0u);  // a key before and a key after the picture

    // The text is the first screen presented, before the switch to graphics.
    const TextScreen& text = device.screens().front();
    EXPECT_EQ(screen_row(text, 1).rfind("Kaivat nopeasti taskustasi peilin ja suuntaat sen noitaan päin.", 0), 0u);
    EXPECT_TRUE(contains(screen_text(text), "Hullut ovat miälissään, koska heillä on nyt uusi jalkapallo."));

    // Exactly one switch each way, so the game is not left in graphics mode.
    ASSERT_EQ(device.mode_switches(),
              (std::vector<HeadlessDevice::Mode>{HeadlessDevice::Mode::Graphics, HeadlessDevice::Mode::Text}));
    ASSERT_FALSE(device.graphics_shown().empty());
    // The last graphics screen presented. Its first pixel is colour 1, and dac[3] is that colour's
    // first component, as colour 0 takes up 0 to 2.
    const GraphicsScreen& picture = device.graphics_shown().back();
    EXPECT_EQ(picture.frame[0], 1);
    EXPECT_EQ(picture.dac[3], 32);
    // the game ends on the cleared text screen
    for (int r = 1; r <= SCREEN_ROWS; ++r) EXPECT_EQ(screen_row(console.screen(), r), "") << r;
}

TEST_F(TimeTravelTest, MirrorEndingWithoutThePictureStopsWithTheError) {
    // Both keys are supplied although no picture file is, so the ProgramEnd below cannot come from
    // running out of keys. The error text on the screen confirms the cause.
    device.type("x").type("y");
    EXPECT_THROW(MirrorEnding(game), ProgramEnd);
    EXPECT_TRUE(contains(screen(), "File not found")) << screen();
}

}  // namespace
}  // namespace kalvenkuru::testing
