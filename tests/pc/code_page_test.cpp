/*
 * Checks the conversion between UTF-8 and code page 437 in both directions, including characters
 * the code page lacks and input that ends inside a character.
 */
#include "pc/code_page.hpp"

#include <gtest/gtest.h>

namespace kalvenkuru {
namespace {

TEST(CodePage, EveryCodeRoundTripsThroughUnicode) {
    for (int code = 1; code < 256; ++code) {
        const char32_t shown = cp437_to_unicode(static_cast<std::uint8_t>(code));
        const auto back = unicode_to_cp437(shown);
        ASSERT_TRUE(back.has_value()) << code;
        // Code 32 must convert back to some code, but which one is left open.
        if (code != 32) {
            EXPECT_EQ(*back, code) << code;
        }
    }
}

TEST(CodePage, GameLettersHaveTheirPcCodes) {
    EXPECT_EQ(utf8_to_cp437("käsi"), "k\x84si");
    EXPECT_EQ(utf8_to_cp437("ÄÖö·▀═╔░"), "\x8E\x99\x94\xFA\xDF\xCD\xC9\xB0");
    EXPECT_EQ(cp437_to_utf8("\x84\x94\xFA\xDF"), "äö·▀");
}

TEST(CodePage, CharactersWithoutACodeAreLeftOut) { EXPECT_EQ(utf8_to_cp437("a€b😀c"), "abc"); }

TEST(CodePage, MalformedUtf8DoesNotOverrun) {
    // C3 announces one more byte and E2 82 is a three-byte character without its last; neither may
    // yield a code.
    EXPECT_EQ(utf8_to_cp437(std::string("a\xC3", 2)), "a");
    EXPECT_EQ(utf8_to_cp437("\xE2\x82"), "");
}

}  // namespace
}  // namespace kalvenkuru
