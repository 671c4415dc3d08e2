// The line notation for keys taken one at a time.
#include "faces/plain/key_notation.hpp"

#include <gtest/gtest.h>

#include "support/case_names.hpp"

namespace kalvenkuru {
namespace {

const KeyEvent UP = KeyEvent::extended(scan::UP);
const KeyEvent DOWN = KeyEvent::extended(scan::DOWN);
const KeyEvent LEFT = KeyEvent::extended(scan::LEFT);
const KeyEvent RIGHT = KeyEvent::extended(scan::RIGHT);
KeyEvent ch(char c) { return KeyEvent::character(static_cast<std::uint8_t>(c)); }

struct NotationCase {
    const char* line;
    std::vector<KeyEvent> keys;
};

class KeyNotationTest : public ::testing::TestWithParam<NotationCase> {};

TEST_P(KeyNotationTest, LineStandsForKeys) { EXPECT_EQ(keys_of_line(GetParam().line), GetParam().keys); }

INSTANTIATE_TEST_SUITE_P(
    Lines, KeyNotationTest,
    ::testing::Values(NotationCase{"", {ch('\r')}}, NotationCase{"   ", {ch(' ')}},
                      NotationCase{"1396", {ch('1'), ch('3'), ch('9'), ch('6')}},
                      NotationCase{"u d l r", {UP, DOWN, LEFT, RIGHT}}, NotationCase{"ddRU", {DOWN, DOWN, RIGHT, UP}},
                      NotationCase{"ylös,alas, VASEN oikea", {UP, DOWN, LEFT, RIGHT}}, NotationCase{"YLÖS", {UP}},
                      NotationCase{"up down left right", {UP, DOWN, LEFT, RIGHT}}, NotationCase{"esc", {ch('\x1b')}},
                      NotationCase{"enter space", {ch('\r'), ch(' ')}}, NotationCase{"x9", {ch('x'), ch('9')}},
                      NotationCase{"ä", {ch('\x84')}}, NotationCase{"\x1b[A\x1b[B", {UP, DOWN}},
                      NotationCase{"\x1bOD\x1bOC", {LEFT, RIGHT}}, NotationCase{"\x1b[1;5Ad", {UP, DOWN}},
                      NotationCase{"oikealle vasemmalle", {RIGHT, LEFT}}, NotationCase{"\x1b[5~", {}},
                      NotationCase{"\x1b", {ch('\x1b')}}),
    kalvenkuru::testing::named_by([](const NotationCase& c) { return kalvenkuru::testing::case_name(c.line); }));

TEST(AnswerKeys, AreTheCharactersThenEnter) {
    EXPECT_EQ(answer_keys("pää"), (std::vector<KeyEvent>{ch('p'), ch('\x84'), ch('\x84'), ch('\r')}));
    EXPECT_EQ(answer_keys(""), std::vector<KeyEvent>{ch('\r')});
}

}  // namespace
}  // namespace kalvenkuru
