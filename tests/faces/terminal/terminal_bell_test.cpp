// Tones where no sound device opens (or in a build without SDL2, where there
// is none at all): the terminal's bell rings for each, so the keypad is
// still heard.
#include <gtest/gtest.h>

#include <cstdlib>

#include "faces/terminal/pty_child.hpp"

namespace kalvenkuru {
namespace {

using namespace testing;

void tone_without_a_sound_device(TerminalDevice& device, const Reporter& reporter) {
    // The speaker opens on the first tone, with the driver named then.
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    device.present(TextScreen{});
    reporter.say("DRAWN");
    device.next_event();  // the terminal's bytes so far are read before the tone
    device.tone(880, 2);
    reporter.say("TONE");
    reporter.event(device.next_event(), device);
}

TEST(TerminalBell, RingsForAToneWithoutASoundDevice) {
    PtyChild child(tone_without_a_sound_device);
    ASSERT_EQ(child.report(), "DRAWN");
    const std::size_t before = child.output().size();
    child.type("x");
    ASSERT_EQ(child.report(), "TONE");
    EXPECT_NE(child.output().find('\a', before), std::string::npos) << "no bell after the tone";
}

}  // namespace
}  // namespace kalvenkuru
