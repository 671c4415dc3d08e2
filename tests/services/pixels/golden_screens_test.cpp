// Screens of the game as the renderer draws them, compared pixel for pixel with
// images made once and checked by eye. To make them again after a deliberate
// change: KALVENKURU_UPDATE_FIXTURES=1 kalvenkuru_pixels_tests, then look at
// every changed image before committing it.
#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "game/locations/fifth_floor/elevator_keypad.hpp"
#include "game/locations/finale/finale.hpp"
#include "pixel_png.hpp"
#include "support/game_test.hpp"

namespace kalvenkuru::testing {
namespace {

void expect_golden(const PixelImage& image, const std::string& name) {
    const std::string path = std::string(PIXEL_FIXTURES "/") + name + ".png";
    if (std::getenv("KALVENKURU_UPDATE_FIXTURES")) {
        ASSERT_TRUE(write_pixel_png(path, image)) << path;
        return;
    }
    const auto golden = read_pixel_png(path);
    ASSERT_TRUE(golden) << "no fixture " << path;
    ASSERT_EQ(golden->width, image.width);
    ASSERT_EQ(golden->height, image.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < image.pixels.size(); ++i) differing += image.pixels[i] != golden->pixels[i];
    EXPECT_EQ(differing, 0u) << name << ": pixels differ from " << path;
}

class GoldenScreens : public GameTest {};

// The whole start-up on the headless device: the opening picture, the story,
// the help page and the hub, where the keys run out; the hub in both fonts.
TEST_F(GoldenScreens, OpeningPictureAndHub) {
    add_shipped_pictures();
    device.type("   ");
    play_game(device, files, [] { return 0.5; });
    ASSERT_FALSE(device.graphics_shown().empty());
    expect_golden(rendered_graphics(device.graphics_shown().front()), "opening_picture");
    ASSERT_NE(screen_text(device.last_screen()).find("Kalvenkuru  v. 1.1"), std::string::npos);
    expect_golden(rendered_text(device.last_screen(), true), "hub");
    expect_golden(rendered_text(device.last_screen(), true, UNIFONT_8X16), "hub_unifont");
}

TEST_F(GoldenScreens, KeypadWithARedDigit) {
    game.state.floor = 5;
    device.type("5");
    EXPECT_THROW(keypad_screen(game), ProgramEnd);
    ASSERT_EQ(device.last_screen().at(5, 5).colour, 4);
    expect_golden(rendered_text(device.last_screen(), true), "keypad_red_5");
}

TEST_F(GoldenScreens, MazeWindow) {
    EXPECT_THROW(TunnelMaze(game), ProgramEnd);
    expect_golden(rendered_text(device.last_screen(), true), "maze_window");
}

// A wrong blow at the dragon: the game's last screen, which the window keeps.
TEST_F(GoldenScreens, DragonAfterAWrongBlow) {
    game.state.has_excalibur = 1;
    device.type("1\r");
    EXPECT_EQ(DragonEncounter(game), Location::End);
    game.console.present();
    expect_golden(rendered_text(device.last_screen(), true), "dragon_wrong_blow");
}

}  // namespace
}  // namespace kalvenkuru::testing
