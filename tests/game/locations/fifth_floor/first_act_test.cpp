// The whole first act, played from the first hub screen to the keypad.
#include <vector>

#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

class FirstActTest : public GameTest {
protected:
    std::vector<Location> visited;

    // The locations in the order they were looked up; the hub looks a door
    // up before it goes through, so a repeat in a row counts once.
    void SetUp() override {
        game.find_location = [this](Location location) {
            if (visited.empty() || visited.back() != location) visited.push_back(location);
            return find_location(location);
        };
    }
};

TEST_F(FirstActTest, FromTheHubToTheKeypad) {
    r = 0.8;  // the rest room's shelf starts at the guide

    // The booth with the guard still there: one key and the player is in the
    // cell, where that key ("k") is already typed at the first prompt.
    device.type("8\r").type("k").type("\rkäsi\rseinä\r").type("k\rnaula\rlukko\r").type("4");
    // The closet: fertilizer and tape.
    device.type("\rt\r1\rt\r5\rp\r");
    // The toilet: the bomb, made and flushed.
    device.type("1\rk\rteippi\rlannoite\rk\rpommi\rpönttö\rp\r");
    // The booth again, with the guard gone.
    device.type("8\rt\r2\rt\r3\rt\r4\rp\r");
    // The rest room: the guide, then the doll.
    device.type("2\rt\r2\rt\r1\rp\r");
    // The interrogation room: the sledgehammer and the doll's head.
    device.type("5\rt\r5\rk\rnukke\rgiljotiini\rp\r");
    // The elevator: a look at the pockets, then the card on the reader.
    device.type("3\ri\rk\rmagneettikortti\rkortinlukija\r");

    EXPECT_EQ(play(Location::FifthFloorHub), Location::ElevatorKeypad);
    EXPECT_EQ(visited, (std::vector<Location>{
                           Location::FifthFloorHub, Location::GuardBooth, Location::OwnCell, Location::FifthFloorHub,
                           Location::CleaningCloset, Location::FifthFloorHub, Location::Toilet, Location::FifthFloorHub,
                           Location::GuardBooth, Location::FifthFloorHub, Location::RestRoom, Location::FifthFloorHub,
                           Location::InterrogationRoom, Location::FifthFloorHub, Location::ElevatorHall,
                           Location::ElevatorKeypad}));
    EXPECT_EQ(row(2), " ╔═╦═╦═╗");
    EXPECT_EQ(row(10), " ╚═╩═╩═╝");

    // The listing taken in the elevator hall.
    const TextScreen* listing = nullptr;
    for (const auto& s : device.screens())
        if (screen_row(s, 1) == "Tavarat jotka omistat :") listing = &s;
    ASSERT_NE(listing, nullptr);
    std::vector<std::string> items;
    for (int row = 3; !row_is_empty(*listing, row); ++row) items.push_back(screen_row(*listing, row));
    EXPECT_EQ(items, (std::vector<std::string>{"naula", "paristo", "pamppu", "magneettikortti", "leka", "nuken pää",
                                               "nuken torso", "aikakoneen rakennusopas"}));

    const GameState& s = game.state;
    EXPECT_EQ(s.toilet_bombed, 1);
    EXPECT_EQ(s.doll_beheaded, 1);
    for (float GameState::*gone : {&GameState::has_bomb, &GameState::has_tape, &GameState::has_fertilizer,
                                   &GameState::has_doll, &GameState::elevator_unlocked})
        EXPECT_EQ(s.*gone, 0);
    EXPECT_EQ(s.floor, 5);
}

}  // namespace
}  // namespace kalvenkuru::testing
