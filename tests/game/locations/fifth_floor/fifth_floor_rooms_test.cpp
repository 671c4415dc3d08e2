// What every fifth-floor room shares: its heading, description and prompt, and
// which command letter leads where.
#include <string>
#include <vector>

#include "support/case_names.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

// The expected screen from top to bottom. Rows are not stored: the test works them out from the
// lengths of the texts and the two empty-line flags.
struct Layout {
    Location room;
    std::string title;
    // Counted in characters and written out by hand, since size() of the title or heading would
    // count bytes and an ä takes two in UTF-8.
    int underline;
    // One entry for each paragraph; an entry starts on a new row and may wrap over several.
    std::vector<std::string> description;
    bool empty_line_before_prompt;
    // Keeps its trailing blank, because the typed answer is appended straight to it.
    std::string prompt;
    bool empty_line_after_answer;
    std::string examine_heading;
    // Length of the examine heading without its trailing blank: "Tutkit huonettasi ja huomaat : "
    // has 31 characters and a bar of 30.
    int examine_underline;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the namespace of Layout.
// A failing case is then shown by its title rather than as raw bytes.
void PrintTo(const Layout& l, std::ostream* os) { *os << l.title; }

class RoomLayout : public GameTest, public ::testing::WithParamInterface<Layout> {};

// Walks down the last screen with a running row number, so a missing or extra row anywhere makes
// the checks below it fail too. The answer t is what brings the examine heading onto the same
// screen; the keys end there, so play() must still be in the room it started in.
TEST_P(RoomLayout, HeadingDescriptionPromptAndExamineHeading) {
    const Layout& l = GetParam();
    game.state.toilet_bombed = 1;  // the guard is away, so the booth is a room
    device.type("t\r");
    EXPECT_EQ(play(l.room), l.room);
    const TextScreen& s = device.last_screen();

    EXPECT_EQ(screen_row(s, 1), l.title);
    std::string underline;
    for (int i = 0; i < l.underline; ++i) underline += "▀";
    EXPECT_EQ(screen_row(s, 2), underline);
    EXPECT_EQ(s.at(2, 1).colour, 1);
    EXPECT_EQ(s.at(3, 1).colour, 7);

    // Row 3 is the first below the title and its bar. In the cell, a description of 95 characters
    // takes rows 3 and 4 of an 80-column screen, the prompt row 5, the examine heading row 6 and
    // its bar row 7. In the rest room, 181 characters take rows 3 to 5, and with both empty lines
    // the prompt is on row 7 and the heading on row 9.
    int row = 3;
    for (const auto& line : l.description) {
        // line_row searches from the given row and gives 0 when the line is not found, so only a
        // line starting exactly at the expected row passes.
        EXPECT_EQ(line_row(s, line, row), row) << line;
        row += rows_of(line);
    }
    if (l.empty_line_before_prompt) {
        // The row is checked and then stepped over; without the increment the prompt would be
        // expected on the empty row.
        EXPECT_TRUE(row_is_empty(s, row++));
    }
    EXPECT_EQ(line_row(s, l.prompt + "t", row), row) << "the prompt, shown as it is, with the answer";
    row += 1;
    if (l.empty_line_after_answer) {
        EXPECT_TRUE(row_is_empty(s, row++));
    }
    EXPECT_EQ(line_row(s, l.examine_heading, row), row);
    std::string examine_underline;
    for (int i = 0; i < l.examine_underline; ++i) examine_underline += "▀";
    EXPECT_EQ(screen_row(s, row + 1), examine_underline);
    EXPECT_EQ(s.at(row + 1, 1).colour, 1);
}

// The seven rooms fall into two groups: the cell, booth, interrogation room and closet set the
// prompt right under the description, while the rest room, madman's room and elevator put an empty
// line before the prompt and another after the answer.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomLayout,
    ::testing::Values(
        Layout{Location::OwnCell,
               "Hullun koppi",
               12,
               {"Makaat lattialla pehmustetussa huoneessa. Ovi on lukossa ja ikkunoista on turha edes haaveilla."},
               false,
               "Mitä teet : ",
               false,
               "Tutkit huonettasi ja huomaat : ",
               30},
        Layout{Location::GuardBooth,
               "Vartijan koppi",
               14,
               {"Vartija on näemmä kuullut vessassa tapahtuneen pamauksen ja on lähtenyt selvittämään ongelmaa..."},
               false,
               "Mikä on seuraava siirtosi ? ",
               false,
               "Tutkit koppia ja toteat : ",
               25},
        Layout{Location::InterrogationRoom,
               "Kuulusteluhuone",
               15,
               {"Kuulusteluhuone on tarkoitettu hullujen henkisen hyvinvoinnin ylläpitoon. Heitä kuulustellaan ja "
                "varmistetaan, etteivät he tiedä liikaa ulkomaailmasta.",
                "Ainoa erikoisuus tässä huoneessa on se, että se koostuu lähinnä keskiaikaisista kidutuslaitteista..."},
               false,
               "Mitä haluat tehdä ? ",
               false,
               "Tässä huoneessa tekemäsi havainnot : ",
               36},
        Layout{Location::CleaningCloset,
               "Siivouskomero",
               13,
               {"Siivouskomero on täynnä täysin turhaa tavaraa. Lattiakin on märkä ja katossa on hämähäkin seittiä..."},
               false,
               "Mikä on siirtosi ? ",
               false,
               "Tutkit komeroa ja :",
               19},
        Layout{Location::RestRoom,
               "Lepohuone",
               9,
               {"Lepohuoneessa tuoksuu kahvi ja pulla. Valitettavasti silmääsi ei osu pullankänttyä saati sitten "
                "juhlamokkaa. Nurkassa on kasa leluja, ja kirjahyllyssä henkilökunnan taukolukemistoa."},
               true,
               "Mitä teet ? ",
               true,
               "Tutkit huonetta ja toteat : ",
               27},
        Layout{Location::MadmanRoom,
               "Hullun huone #1",
               15,
               {"Ihmetykseksesi ovi on raollaan. Tässä huoneessa on ilmeisen tunkkainen ilmapiiri. Nurkassa kyyhöttää "
                "hullu, joka jatkuvasti hokee : 'Voinko minä saada savukkeen?'."},
               true,
               "Mitä teet ? ",
               true,
               "Vilkuilet ympärillesi ja näet : ",
               31},
        Layout{Location::ElevatorHall,
               "Hissi",
               5,
               {"Tämä hissi edustaa todennäköisesti ainoaa pakoreittiä tästä kerroksesta. Seinässä näkyy olevan "
                "jonkinlainen kortinlukija, jonka yhteydessä on numeronäppäinpaneeli."},
               true,
               "Mitä haluat tehdä ? ",
               true,
               "Tutkit hissiä ja toteat : ",
               25}),
    kalvenkuru::testing::named_by([](const Layout& c) { return kalvenkuru::testing::case_name(c.room); }));

// A command letter and the first thing it shows: the line that appears, and
// the location running when the script of keys has run out.
struct Letter {
    Location room;
    // Without the Enter, which the test adds, so that the same text can be looked for on the
    // screen and used in the case name.
    const char* typed;
    const char* shows;  // a whole line on the last screen; empty: the row after the answer stays empty
    Location ends_in;
};

// The room is printed as its enum number, followed by the typed answer in quotes, to identify a
// failing case.
void PrintTo(const Letter& l, std::ostream* os) { *os << static_cast<int>(l.room) << " \"" << l.typed << "\""; }

class RoomLetters : public GameTest, public ::testing::WithParamInterface<Letter> {};

// Gives the room one answer and lets the keys run out. A command that asks or shows something
// leaves that line on the last screen, and p moves on into the hub where the door is open, which
// is why the expected end location is part of the case.
TEST_P(RoomLetters, LeadToTheirCommand) {
    const Letter& l = GetParam();
    // With the guard at his post the booth gives no prompt and sends the player to the cell, so
    // its letters could not be tried. The flag is set for the other rooms as well.
    game.state.toilet_bombed = 1;
    device.type(std::string(l.typed) + "\r");
    EXPECT_EQ(play(l.room), l.ends_in);
    // Tests the first character: an empty string marks an answer that the room does not know.
    if (*l.shows) {
        EXPECT_NE(line_row(device.last_screen(), l.shows), 0) << screen();
    } else {
        // An unknown answer does nothing: the room only waits for its key.
        const std::string last = screen();
        // Takes the end of the screen text, one character longer than the answer for its newline.
        // For "tt" the last three characters must be "tt" and a newline, so anything printed after
        // the answer fails the case.
        EXPECT_EQ(last.substr(last.size() - std::string(l.typed).size() - 1), std::string(l.typed) + "\n") << last;
    }
}

// These lines read the same in several rooms. A room with its own wording spells it out in its
// case, as the booth and the madman's room do for giving.
constexpr const char* HELP = "Ohjeet:";
constexpr const char* INVENTORY = "Tavarat jotka omistat : ";
constexpr const char* READ = "Mitä haluat lukea ? ";
constexpr const char* GIVE = "Mitä annat : ";
// The hub's question stands for a successful p: play() carries on into the hub, so the last screen
// is the hub's and not the room's.
constexpr const char* HUB = "Minne tahdot mennä?";

// Each room has its own suite because the case names come from the typed letter alone, and t for
// two rooms in one suite would give the same name twice, which GoogleTest rejects. Here p does not
// leave, as the cell is locked, and the capital T shows that letters are matched by case.
INSTANTIATE_TEST_SUITE_P(
    OwnCell, RoomLetters,
    ::testing::Values(Letter{Location::OwnCell, "t", "Tutkit huonettasi ja huomaat : ", Location::OwnCell},
                      Letter{Location::OwnCell, "o", HELP, Location::OwnCell},
                      Letter{Location::OwnCell, "k", "Mitä käytät : ", Location::OwnCell},
                      Letter{Location::OwnCell, "i", INVENTORY, Location::OwnCell},
                      Letter{Location::OwnCell, "a", GIVE, Location::OwnCell},
                      Letter{Location::OwnCell, "p", "Ovi on lukossa.", Location::OwnCell},
                      Letter{Location::OwnCell, "l", READ, Location::OwnCell},
                      Letter{Location::OwnCell, "T", "", Location::OwnCell}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// The booth words its use and give questions in its own way. The capital P must not open the door.
INSTANTIATE_TEST_SUITE_P(
    GuardBooth, RoomLetters,
    ::testing::Values(Letter{Location::GuardBooth, "t", "Tutkit koppia ja toteat : ", Location::GuardBooth},
                      Letter{Location::GuardBooth, "o", HELP, Location::GuardBooth},
                      Letter{Location::GuardBooth, "k", "Mitä haluat käyttää : ", Location::GuardBooth},
                      Letter{Location::GuardBooth, "a", "Mitä haluat antaa : ", Location::GuardBooth},
                      Letter{Location::GuardBooth, "i", INVENTORY, Location::GuardBooth},
                      Letter{Location::GuardBooth, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::GuardBooth, "l", READ, Location::GuardBooth},
                      Letter{Location::GuardBooth, "P", "", Location::GuardBooth}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// The whole answer is compared, not its first letter: "tt" does nothing although t examines the
// room.
INSTANTIATE_TEST_SUITE_P(
    InterrogationRoom, RoomLetters,
    ::testing::Values(Letter{Location::InterrogationRoom, "t",
                             "Tässä huoneessa tekemäsi havainnot : ", Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "k", "Mitä käytät : ", Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "o", HELP, Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::InterrogationRoom, "i", INVENTORY, Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "a", GIVE, Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "l", READ, Location::InterrogationRoom},
                      Letter{Location::InterrogationRoom, "tt", "", Location::InterrogationRoom}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// The examine heading here has no trailing blank, unlike those of the other rooms.
INSTANTIATE_TEST_SUITE_P(
    CleaningCloset, RoomLetters,
    ::testing::Values(Letter{Location::CleaningCloset, "a", GIVE, Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "i", INVENTORY, Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "t", "Tutkit komeroa ja :", Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "o", HELP, Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "k", "Mitä käytät : ", Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::CleaningCloset, "l", READ, Location::CleaningCloset},
                      Letter{Location::CleaningCloset, "x", "", Location::CleaningCloset}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// Lower-case k asks what to use, while the capital K is unknown and leaves the screen as it was.
INSTANTIATE_TEST_SUITE_P(
    RestRoom, RoomLetters,
    ::testing::Values(Letter{Location::RestRoom, "o", HELP, Location::RestRoom},
                      Letter{Location::RestRoom, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::RestRoom, "i", INVENTORY, Location::RestRoom},
                      Letter{Location::RestRoom, "a", GIVE, Location::RestRoom},
                      Letter{Location::RestRoom, "t", "Tutkit huonetta ja toteat : ", Location::RestRoom},
                      Letter{Location::RestRoom, "l", READ, Location::RestRoom},
                      Letter{Location::RestRoom, "k", "Mitä haluat käyttää ? ", Location::RestRoom},
                      Letter{Location::RestRoom, "K", "", Location::RestRoom}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// A word for something in the room, "hullu", is no command either.
INSTANTIATE_TEST_SUITE_P(
    MadmanRoom, RoomLetters,
    ::testing::Values(Letter{Location::MadmanRoom, "l", READ, Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "a", "Mitä haluat antaa ? ", Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "k", "Mitä haluat käyttää ? ", Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "t", "Vilkuilet ympärillesi ja näet : ", Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::MadmanRoom, "i", INVENTORY, Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "o", HELP, Location::MadmanRoom},
                      Letter{Location::MadmanRoom, "hullu", "", Location::MadmanRoom}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// The digit 3, which opens this room from the hub, means nothing once inside.
INSTANTIATE_TEST_SUITE_P(
    ElevatorHall, RoomLetters,
    ::testing::Values(Letter{Location::ElevatorHall, "o", HELP, Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "a", GIVE, Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "i", INVENTORY, Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "l", READ, Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "p", HUB, Location::FifthFloorHub},
                      Letter{Location::ElevatorHall, "t", "Tutkit hissiä ja toteat : ", Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "k", "Mitä haluat käyttää ? ", Location::ElevatorHall},
                      Letter{Location::ElevatorHall, "3", "", Location::ElevatorHall}),
    kalvenkuru::testing::named_by([](const Letter& c) { return kalvenkuru::testing::case_name(c.typed); }));

// Every room's use command asks its own two questions and makes the bomb from
// the tape and the fertilizer before any rule of the room.
struct UseQuestions {
    Location room;
    // Both questions end in a blank, as the answers are joined directly to them when the screen is
    // searched.
    const char* what;
    const char* on;
};

// Prints the room's enum number, enough to tell the cases apart since each room occurs once.
void PrintTo(const UseQuestions& u, std::ostream* os) { *os << static_cast<int>(u.room); }

class RoomUse : public GameTest, public ::testing::WithParamInterface<UseQuestions> {};

// Uses the fertilizer on the tape in each room and expects the two questions on neighbouring rows,
// the same message below them, and the two ingredients exchanged for the bomb.
TEST_P(RoomUse, AsksWhatAndOnWhatThenCombines) {
    const UseQuestions& u = GetParam();
    game.state.toilet_bombed = 1;
    // Both ingredients are put straight into the state, so no room has to be searched first.
    game.state.has_tape = 1;
    game.state.has_fertilizer = 1;
    // Three answers in a row: the command, what to use and what to use it on.
    device.type("k\rlannoite\rteippi\r");
    EXPECT_EQ(play(u.room), u.room);
    const TextScreen& s = device.last_screen();
    const int asked = line_row(s, std::string(u.what) + "lannoite");
    // Stops the test here on failure, because the row found is the starting point for finding the
    // second question.
    ASSERT_NE(asked, 0) << screen();
    EXPECT_EQ(line_row(s, std::string(u.on) + "teippi", asked), asked + 1);
    EXPECT_TRUE(answered_with(s, std::string(u.on) + "teippi",
                              "Mieleesi muistuu eräs Vikkeri-niksi, joten otat rullan ilmastointiteippiä ja "
                              "lannoitesäkin ja teet jotain ja taas jotain ja nyt sinulla on pommi."));
    // The bomb replaces its parts: one flag goes up and both others return to 0, so neither
    // ingredient can be used again.
    EXPECT_EQ(game.state.has_bomb, 1);
    EXPECT_EQ(game.state.has_tape, 0);
    EXPECT_EQ(game.state.has_fertilizer, 0);
}

// The wording cannot be shared between rooms: the booth and the closet have the same second
// question but different first ones, and the elevator's second question is its own.
INSTANTIATE_TEST_SUITE_P(
    Rooms, RoomUse,
    ::testing::Values(UseQuestions{Location::OwnCell, "Mitä käytät : ", "Mihin käytät : "},
                      UseQuestions{Location::GuardBooth, "Mitä haluat käyttää : ", "Ja mihin : "},
                      UseQuestions{Location::InterrogationRoom, "Mitä käytät : ", "Mihin käytät : "},
                      UseQuestions{Location::CleaningCloset, "Mitä käytät : ", "Ja mihin : "},
                      UseQuestions{Location::RestRoom, "Mitä haluat käyttää ? ", "Mihin ? "},
                      UseQuestions{Location::MadmanRoom, "Mitä haluat käyttää ? ", "Mihin ? "},
                      UseQuestions{Location::ElevatorHall, "Mitä haluat käyttää ? ", "Mihin haluat käyttää ? "}),
    kalvenkuru::testing::named_by([](const UseQuestions& c) { return kalvenkuru::testing::case_name(c.room); }));

}  // namespace
}  // namespace kalvenkuru::testing
