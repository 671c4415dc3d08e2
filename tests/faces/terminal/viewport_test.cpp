#include "faces/terminal/viewport.hpp"

#include <gtest/gtest.h>

#include <string>

namespace kalvenkuru::testing {
namespace {

TextScreen with_text(std::initializer_list<int> rows, int cursor_row, int colour = 7) {
    TextScreen screen;
    for (int row : rows)
        for (int column = 1; column <= 5; ++column)
            screen.at(row, column) = {static_cast<std::uint8_t>('a'), static_cast<std::uint8_t>(colour)};
    screen.cursor_row = cursor_row;
    return screen;
}

struct ViewCase {
    const char* what;
    TextScreen before;
    TextScreen now;
    int window_rows;
    int top;
    friend void PrintTo(const ViewCase& c, std::ostream* out) { *out << c.what; }
};

class ViewTop : public ::testing::TestWithParam<ViewCase> {};

TEST_P(ViewTop, KeepsThePromptAndTheLatestTextInSight) {
    const ViewCase& c = GetParam();
    EXPECT_EQ(view_top(c.before, c.now, c.window_rows), c.top) << c.what;
}

INSTANTIATE_TEST_SUITE_P(
    Views, ViewTop,
    ::testing::Values(ViewCase{"all 25 rows fit", with_text({1, 25}, 25), with_text({1, 25}, 25), 25, 0},
                      ViewCase{"a tall window", with_text({25}, 25), with_text({25}, 25), 60, 0},
                      ViewCase{"nothing below row 24", with_text({1, 10}, 11), with_text({1, 10, 11}, 12), 24, 0},
                      ViewCase{"the cursor on row 25", with_text({1}, 2), with_text({1}, 25), 24, 1},
                      ViewCase{"text on row 25", with_text({1, 25}, 12), with_text({1, 25}, 12), 24, 1},
                      ViewCase{"black text is not text", with_text({}, 12), with_text({25}, 12, 0), 24, 0},
                      ViewCase{"the cursor back on row 1", with_text({25}, 25), with_text({25}, 1), 24, 0},
                      ViewCase{"written on row 1 at the top", with_text({25}, 12), with_text({1, 25}, 12), 24, 0},
                      ViewCase{"written on row 25, row 1 kept", with_text({1}, 12), with_text({1, 25}, 12), 24, 1},
                      ViewCase{"the whole screen scrolled", with_text({1, 24}, 24), with_text({2, 25}, 24), 24, 1}),
    [](const auto& info) {
        std::string name = info.param.what;
        for (char& c : name)
            if (!std::isalnum(static_cast<unsigned char>(c))) c = '_';
        return name;
    });

}  // namespace
}  // namespace kalvenkuru::testing
