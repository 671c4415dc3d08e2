// The basement from the elevator to the tunnel, as a player leaves the fifth floor.
#include "game/locations/basement/basement.hpp"
#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "game/locations/fifth_floor/keypad_code.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

class BasementPlaythrough : public GameTest {
protected:
    // Runs locations from `first` until `stop` is next or the keys run out.
    Location walk(Location first, Location stop) {
        Location current = first;
        try {
            while (current != stop && current != Location::End) current = game.find_location(current)(game);
        } catch (const ProgramEnd&) {
        }
        return current;
    }

    // The last inventory listing shown, one item a line.
    std::string last_inventory() const {
        std::string items;
        for (const auto& screen : device.screens()) {
            if (screen_row(screen, 1) != "Tavarat jotka omistat :") continue;
            items.clear();
            for (int r = 3; r <= SCREEN_ROWS && !screen_row(screen, r).empty(); ++r)
                items += screen_row(screen, r) + "\n";
        }
        return items;
    }
};

TEST_F(BasementPlaythrough, FromTheElevatorToTheTunnel) {
    // what the fifth floor leaves: the bomb has gone off, the guard is gone
    GameState& s = game.state;
    s.has_nail = 1;
    s.has_mirror = 1;
    s.has_toilet_paper = 1;
    s.toilet_bombed = 1;
    s.has_battery = 1;
    s.has_truncheon = 1;
    s.has_key_card = 1;
    s.has_sledgehammer = 1;
    s.doll_beheaded = 1;
    s.has_doll_head = 1;
    s.has_doll_torso = 1;
    s.has_acid = 1;
    s.has_guide = 1;
    s.floor = 5;

    device.type(std::string(keypad_code));
    device.type("1\r").type("a\rnuken pää\rnoita\r").type("p\r");               // the witch takes the head
    device.type("5\r").type("t\r1\r").type("p\r");                              // the sword
    device.type("3\r").type("k\rexcalibur\r");                                  // the café
    device.type("2\r").type("k\r").type("t\r2\r").type("k\rwcpapru\rveivi\r");  // the well and out
    device.type("4\r").type("rikkihappo\r").type("t\r1\rk\r");                  // the lock and the wall
    device.type("e\r").type("i\r").type("t\r1\rk\r").type("k\r");               // a look back, then in

    const Location down = ElevatorKeypad(game);
    ASSERT_EQ(down, Location::BasementHub);
    EXPECT_EQ(walk(down, Location::TunnelMaze), Location::TunnelMaze);
    EXPECT_EQ(device.events_left(), 0u);

    const std::string everything = all_screens(device);
    EXPECT_TRUE(contains(everything, "Nautit pullon sisällön"));
    EXPECT_TRUE(contains(everything, "kiskot miekan kivestä."));
    EXPECT_TRUE(contains(everything, "sivallat häntä miekalla"));
    EXPECT_TRUE(contains(everything, "Koppaat tavallisen herätyskellon"));
    EXPECT_TRUE(contains(everything, "Kiipeät ylös kaivosta"));
    EXPECT_TRUE(contains(everything, "lukko tippuu lattialle kuplivana möttinä."));
    EXPECT_TRUE(contains(everything, "Tunneli-kompleksi"));
    EXPECT_TRUE(contains(everything, "Näet salakäytävän."));

    EXPECT_EQ(last_inventory(),
              "naula\nparisto\nkello\npamppu\nmagneettikortti\npeili\nwcpapru\nleka\nnuken torso\nrikkihappo\n"
              "aikakoneen rakennusopas\nsavuke (merkkiä Kulvo full flavor)\nexcalibur, miekkojen miekka\n");

    EXPECT_EQ(s.floor, 1);
    EXPECT_EQ(s.elevator_unlocked, 1);
    EXPECT_EQ(s.witch_rewarded, 1);
    EXPECT_EQ(s.has_doll_head, 0);
    EXPECT_EQ(s.has_excalibur, 1);
    EXPECT_EQ(s.cafe_looted, 1);
    EXPECT_EQ(s.has_cigarette, 1);
    EXPECT_EQ(s.has_clock, 1);
    EXPECT_EQ(s.well_clock_gone, 0);
    EXPECT_EQ(s.has_toilet_paper, 1);
    EXPECT_EQ(s.dungeon_lock_open, 1);
    EXPECT_EQ(s.secret_passage_found, 1);
    EXPECT_EQ(s.has_acid, 1);
    EXPECT_EQ(s.use_what, "wcpapru");
    EXPECT_EQ(s.use_on, "veivi");
    // nothing the basement does not hand out
    EXPECT_EQ(s.has_gold_coin, 0);
    EXPECT_EQ(s.cigarette_given, 0);
    EXPECT_EQ(s.has_bomb, 0);
    EXPECT_EQ(s.has_tape, 0);
    EXPECT_EQ(s.has_fertilizer, 0);
    EXPECT_EQ(s.has_doll, 0);
    EXPECT_EQ(s.device_clock_connected, 0);
}

}  // namespace
}  // namespace kalvenkuru::testing
