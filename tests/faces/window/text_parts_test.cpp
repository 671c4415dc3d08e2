// A new text screen drawn into the window part by part, only its changed
// cells scaled again, gives exactly the pixels of the whole window drawn again,
// at whole scales and between them (where the pixels at a cell's edges blend
// it with its neighbours), and the parts it sends to the desktop hold every
// pixel that changed.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "faces/window/scaled_blit.hpp"
#include "pixel_png.hpp"
#include "services/pixels/text_frame.hpp"
#include "support/case_names.hpp"

namespace kalvenkuru::testing {
namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

// RGB888 keeps one pixel in each 32-bit word with the colour in the low 24 bits, which pixels_of
// relies on.
SurfacePtr window_surface(int width, int height) {
    return {SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGB888), &SDL_FreeSurface};
}

std::vector<Pixel> pixels_of(const SDL_Surface& surface) {
    std::vector<Pixel> pixels;
    for (int y = 0; y < surface.h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(surface.pixels) + y * surface.pitch);
        // The top byte of RGB888 carries no colour, so it is masked off; otherwise two equal
        // colours could compare as different.
        for (int x = 0; x < surface.w; ++x) pixels.push_back(row[x] & 0xFFFFFF);
    }
    return pixels;
}

// Rows and columns count from 1. The text does not wrap, so it must fit between its column and the
// row's end, and the cursor stays put: a change that moves it sets cursor_row and cursor_column
// itself.
void write(TextScreen& screen, int row, int column, std::string_view text, std::uint8_t colour = 7) {
    for (const char c : text) screen.at(row, column++) = Cell{static_cast<std::uint8_t>(c), colour};
}

// The hub as the game leaves it waiting at the prompt.
TextScreen at_the_prompt() {
    TextScreen screen;
    write(screen, 1, 1, "Olet viidennessa kerroksessa.", 15);
    for (int row = 3; row <= 20; ++row) write(screen, row, 1, "Tasta paasee kaytavalle ja hissiin.", 7);
    for (int column = 1; column <= SCREEN_COLUMNS; ++column) screen.at(22, column) = Cell{0xC4, 3};  // a line
    write(screen, 24, 1, "Minne tahdot menna? ", 14);
    // The prompt fills columns 1 to 20, so the cursor waits in column 21.
    screen.cursor_row = 24;
    screen.cursor_column = 21;
    return screen;
}

// One step from the screen at the prompt to the next; make edits a copy of that screen in place.
struct Change {
    const char* name;
    std::function<void(TextScreen&)> make;
};

void PrintTo(const Change& change, std::ostream* os) { *os << change.name; }

const std::vector<Change>& changes() {
    static const std::vector<Change> table = {
        {"NothingChanges", [](TextScreen&) {}},
        {"ALetterTyped",
         [](TextScreen& s) {
             write(s, 24, 21, "a", 14);
             s.cursor_column = 22;
         }},
        {"ALetterRubbedOut",
         [](TextScreen& s) {
             write(s, 24, 20, " ", 14);
             s.cursor_column = 20;
         }},
        {"EnterGoesToTheNextRow",
         [](TextScreen& s) {
             s.cursor_row = 25;
             s.cursor_column = 1;
         }},
        {"TheLastColumnWithTheWrapPending",
         [](TextScreen& s) {
             // With 80 columns, 81 puts the cursor one past the last cell.
             write(s, 24, 80, "x", 14);
             s.cursor_column = 81;
         }},
        {"TheCornersOfTheScreen",
         [](TextScreen& s) {
             write(s, 1, 1, "#");
             write(s, 1, 80, "#");
             write(s, 25, 1, "#");
             write(s, 25, 80, "#");
         }},
        {"TheCursorCellsColour", [](TextScreen& s) { s.at(24, 21).colour = 12; }},
        {"ALineCrossingJoinsItsNeighbours", [](TextScreen& s) { s.at(22, 40).character = 0xC5; }},
        {"RowsOfOneSpan",
         [](TextScreen& s) {
             for (int row = 5; row <= 9; ++row) write(s, row, 10, "XYZ", 10);
         }},
        {"RowsOfDifferentSpans",
         [](TextScreen& s) {
             // The spans begin at columns 15, 18, 21, 24 and 27, so no two rows share one; in the
             // case above all five rows change columns 10 to 12.
             for (int row = 5; row <= 9; ++row) write(s, row, row * 3, "XYZ", 10);
         }},
        {"TheCursorLeavesTheScreen", [](TextScreen& s) { s.cursor_row = 0; }},
        {"EveryRowScrolled",
         [](TextScreen& s) {
             // Goes from the top down, so that each row is read before it is overwritten. cells
             // counts from 0: the first step copies the second row into the first.
             for (int row = 1; row < SCREEN_ROWS; ++row) s.cells[row - 1] = s.cells[row];
             s.cells[SCREEN_ROWS - 1] = {};
             s.cursor_row = 23;
         }},
        {"Cleared", [](TextScreen& s) { s = TextScreen{}; }},
    };
    return table;
}

struct WindowSize {
    int width, height;
    PixelShape shape;
};

// Whole scales of square pixels, and 4:3 windows below once, between once and
// twice and beyond, with odd sizes whose borders are uneven.
constexpr WindowSize SIZES[] = {
    {720, 400, PixelShape::Square},  {1440, 800, PixelShape::Square},  {640, 480, PixelShape::Monitor},
    {960, 720, PixelShape::Monitor}, {1001, 699, PixelShape::Monitor}, {1280, 960, PixelShape::Monitor},
    {333, 250, PixelShape::Monitor},
};

class TextParts : public ::testing::TestWithParam<Change> {};

// Each change is tried at every size: the old screen is drawn whole, the new one by its parts, and
// the result is compared with a full draw on a fresh surface.
TEST_P(TextParts, DrawTheWholeWindowsPixels) {
    const TextScreen before = at_the_prompt();
    TextScreen after = before;
    GetParam().make(after);
    // A new screen shows the cursor at once, whatever the blink's phase was.
    constexpr bool cursor_on = true;
    for (const WindowSize size : SIZES) {
        SCOPED_TRACE(std::to_string(size.width) + "x" + std::to_string(size.height));
        const Area area = picture_area(size.width, size.height, TEXT_WIDTH, TEXT_HEIGHT, size.shape);
        const ScaledBlit blit(TEXT_WIDTH, TEXT_HEIGHT, area);
        TextFrame frame;
        frame.show(before);
        const auto partly = window_surface(size.width, size.height);
        blit.draw(*partly, frame.image(cursor_on));
        // Copied now, since draw_parts overwrites this surface and the last check needs the old
        // pixels.
        const std::vector<Pixel> old = pixels_of(*partly);

        // show must come before image: it puts the new screen into the frame and returns the areas
        // that differ from the one shown before.
        const std::vector<Area> parts = frame.show(after);
        const std::vector<SDL_Rect> sent = blit.draw_parts(*partly, frame.image(cursor_on), parts);
        // Rendered apart from the frame, so a cell the frame failed to update shows up here and
        // not as a scaling error.
        const PixelImage rendered = rendered_text(after, cursor_on);
        const Image picture = frame.image(cursor_on);
        ASSERT_TRUE(std::equal(picture.pixels.begin(), picture.pixels.end(), rendered.pixels.begin()))
            << "the picture is not the new screen's";

        const auto whole = window_surface(size.width, size.height);
        blit.draw(*whole, Image{rendered.pixels, rendered.width, rendered.height});
        const std::vector<Pixel> expected = pixels_of(*whole), got = pixels_of(*partly);
        const auto differ = std::mismatch(got.begin(), got.end(), expected.begin());
        // The index runs row by row: in a window 640 wide, index 1285 is x = 5, y = 2.
        ASSERT_TRUE(differ.first == got.end()) << "a pixel differs at " << (differ.first - got.begin()) % size.width
                                               << "," << (differ.first - got.begin()) / size.width;
        // Looks for changed pixels outside the parts. A part may also hold unchanged pixels, and
        // with no change at all nothing is required of sent.
        for (std::size_t at = 0; at < expected.size(); ++at) {
            if (old[at] == expected[at]) continue;
            const int x = static_cast<int>(at % size.width), y = static_cast<int>(at / size.width);
            ASSERT_TRUE(
                std::any_of(sent.begin(), sent.end(),
                            [&](const SDL_Rect& r) { return x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h; }))
                << "a changed pixel at " << x << "," << y << " is not sent";
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Changes, TextParts, ::testing::ValuesIn(changes()),
                         named_by([](const Change& change) { return std::string(change.name); }));

// A letter typed costs its own cells: the part sent is the letter's and the
// cursor's cells, not the screen.
TEST(TextParts, ALetterTypedIsTwoCells) {
    TextFrame frame;
    // The result is dropped; this call sets the screen the next one is compared with.
    frame.show(at_the_prompt());
    TextScreen typed = at_the_prompt();
    write(typed, 24, 21, "a", 14);
    typed.cursor_column = 22;
    const std::vector<Area> parts = frame.show(typed);
    ASSERT_EQ(parts.size(), 1u);
    // Column 21 and row 24 count from 1, so the area begins 20 cells across and 23 down. The
    // letter's cell and the cursor's new cell, column 22, are joined into one area.
    EXPECT_EQ(parts[0], (Area{20 * CELL_WIDTH, 23 * CELL_HEIGHT, 2 * CELL_WIDTH, CELL_HEIGHT}));
}

}  // namespace
}  // namespace kalvenkuru::testing
