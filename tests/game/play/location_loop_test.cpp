#include <malloc.h>

#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

std::uintptr_t toilet_stack = 0;

// The toilet as found by the game loop, noting how deep the stack is on entry.
Location measured_toilet(Game& game) {
    volatile char here = 0;
    toilet_stack = reinterpret_cast<std::uintptr_t>(&here);
    return Toilet(game);
}

LocationFunction measuring(Location location) {
    return location == Location::Toilet ? measured_toilet : find_location(location);
}

using LocationLoopTest = GameTest;

TEST_F(LocationLoopTest, TransfersCostNoMemory) {
    device.keep_last_screens(1);
    game.find_location = measuring;
    auto walk = [&](int visits) {
        for (int i = 0; i < visits; ++i) device.type("1\r").type("p\r");
        device.type("9\r6\r");
        run_game(game, Location::FifthFloorHub);
    };
    walk(10);
    const std::uintptr_t stack_after_few = toilet_stack;
    // The first long walk lets the test device's key queue reach its size;
    // from then on the game must not use more however long it goes on: a
    // byte kept per transfer would be ten thousand here.
    walk(5000);
    const std::size_t heap_after_many = mallinfo2().uordblks;
    EXPECT_EQ(toilet_stack, stack_after_few);
    walk(5000);  // 10,000 transfers: to the toilet and back, 5,000 times
    EXPECT_EQ(toilet_stack, stack_after_few);
    EXPECT_LE(mallinfo2().uordblks, heap_after_many + 4096);
    EXPECT_EQ(device.events_left(), 0u);
}

}  // namespace
}  // namespace kalvenkuru::testing
