// The full-screen pictures: the two file formats, the order in which a picture
// is brought up, the key it takes, and the error stops of broken files.
#include "game/pictures/picture.hpp"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include "game/pictures/image_file.hpp"
#include "game/pictures/palette_file.hpp"
#include "services/posix/posix_files.hpp"
#include "support/headless_device.hpp"
#include "support/memory_files.hpp"
#include "support/source_files.hpp"

namespace kalvenkuru {
namespace {

using testing::MemoryFiles;

using Bytes = std::vector<std::uint8_t>;
using Mode = HeadlessDevice::Mode;

// A palette whose colour registers come out distinct: value i is i mod 64.
std::vector<int> palette_values(int count = 768) {
    // A count other than the default 768 gives the palettes that are one value short (767), one
    // too long (769), or pieces for a longer text.
    std::vector<int> values;
    for (int i = 0; i < count; ++i) values.push_back(i % 64);
    return values;
}

// Separators go between values only, never after the last one, so a case that wants a final line
// end adds it itself: 0 and 1 joined with "," give "0,1".
std::string join(const std::vector<int>& values, const std::string& separator) {
    std::string text;
    for (std::size_t i = 0; i < values.size(); ++i) text += (i ? separator : "") + std::to_string(values[i]);
    return text;
}

// The values must number at least DAC_VALUES, since they are indexed unchecked. Masking with 63
// keeps the low six bits, so a test can pass the raw numbers it wrote into the palette file and
// still get what the registers should hold.
std::array<std::uint8_t, DAC_VALUES> expected_dac(const std::vector<int>& values) {
    std::array<std::uint8_t, DAC_VALUES> dac{};
    for (std::size_t i = 0; i < DAC_VALUES; ++i) dac[i] = static_cast<std::uint8_t>(values[i] & 63);
    return dac;
}

// The header is seven bytes: the mark, then segment, offset and length, each with its low byte
// first, so a length of 64000 (0xFA00) is written as 00 FA. The length the header claims and the
// number of data bytes that really follow are separate arguments, which lets a case make them
// disagree.
Bytes image_file(std::uint8_t mark, std::uint16_t segment, std::uint16_t offset, std::uint16_t length,
                 std::size_t data_bytes) {
    Bytes bytes{mark,
                static_cast<std::uint8_t>(segment & 0xFF),
                static_cast<std::uint8_t>(segment >> 8),
                static_cast<std::uint8_t>(offset & 0xFF),
                static_cast<std::uint8_t>(offset >> 8),
                static_cast<std::uint8_t>(length & 0xFF),
                static_cast<std::uint8_t>(length >> 8)};
    // The data runs 3, 10, 17 and so on, wrapping at 256. As 7 is odd, the pattern repeats only
    // after 256 bytes, so data loaded one byte out of place does not match.
    for (std::size_t i = 0; i < data_bytes; ++i) bytes.push_back(static_cast<std::uint8_t>(i * 7 + 3));
    return bytes;
}

Bytes good_image() { return image_file(0xFD, 0xA000, 0, 64000, 64000); }

// The frame a good image (at this offset, this many bytes) leaves.
std::array<std::uint8_t, FRAME_BYTES> expected_frame(std::size_t offset = 0, std::size_t length = 64000) {
    // Bytes outside the image stay 0, so comparing with this frame also checks that loading
    // touched nothing else. With offset 100 and length 63900, bytes 0 to 99 are 0 and byte 100 is
    // 3. Offset plus length must not exceed FRAME_BYTES.
    std::array<std::uint8_t, FRAME_BYTES> frame{};
    for (std::size_t i = 0; i < length; ++i) frame[offset + i] = static_cast<std::uint8_t>(i * 7 + 3);
    return frame;
}

// Binary mode keeps the line ends exactly as given. The stream is a temporary, so the file is
// closed by the time the function returns and can be read at once.
void write_real_file(const std::string& name, const std::string& text) {
    std::ofstream(name, std::ios::binary) << text;
}
void write_real_file(const std::string& name, const Bytes& bytes) {
    std::ofstream(name, std::ios::binary).write(reinterpret_cast<const char*>(bytes.data()), bytes.size());
}

class PictureTest : public ::testing::Test {
protected:
    testing::MemoryFiles files;
    HeadlessDevice device;
    // Built from the device, which therefore has to be declared before it. Both last for the whole
    // test, so a test that shows two pictures sees the mode switches and shown frames of both.
    Console console{device};
    std::string note;  // what the error stop leaves for after the game

    void write_file(const std::string& name, const std::string& text) {
        files.files[name].assign(text.begin(), text.end());
    }
    void write_file(const std::string& name, const Bytes& bytes) { files.files[name] = bytes; }

    // Shows the picture "kuva"; the error stop's status, or nullopt when it returned.
    std::optional<int> show(std::string_view base = "kuva", Files* from = nullptr) {
        // An error stop leaves show_picture as a ProgramEnd exception. Catching it here lets the
        // test go on to look at the screen and remove its files. The note is set only on this
        // path, so after a normal return it still holds what an earlier stop left.
        try {
            show_picture(console, from ? *from : files, base);
        } catch (const ProgramEnd& end) {
            note = end.note;
            return end.status;
        }
        return std::nullopt;
    }

    // This is the screen the device showed last, not the one the console holds now; a test that
    // needs the latter asks the console.
    std::string screen() const { return screen_text(device.last_screen()); }
};

// ---- The formats ----

struct FormatCase {
    const char* name;
    std::string palette;      // the .pal text
    Bytes image;              // the .kuv bytes
    const char* error;        // nullptr: the picture is shown
    std::vector<int> values;  // the palette the registers get
    // Where the image's data should lie in the frame, with zeros around it. Used only when the
    // picture is shown.
    std::size_t offset = 0, length = 64000;
};

// GoogleTest finds this by its name and parameter types, and prints the case's name instead of its
// long palette text and image bytes.
void PrintTo(const FormatCase& c, std::ostream* out) { *out << c.name; }

std::vector<FormatCase> format_cases() {
    const auto values = palette_values();
    auto with_extra = palette_values(769);
    std::vector<int> wide = values;
    // After masking, 64 gives 0, 127 gives 63, 300 gives 44, -1 gives 63, 255 gives 63 and
    // 1000000007 gives 7. The case expects these raw numbers because expected_dac does the
    // masking.
    wide[0] = 64, wide[1] = 127, wide[2] = 300, wide[3] = -1, wide[4] = 255, wide[5] = 1000000007;
    std::string wide_text = join(wide, "\r\n");
    // Each failing case pairs one broken file with a good one, so the message can only be about
    // the broken one. The mistyped palettes still have 768 entries, for example 3 + 765, so they
    // cannot fail for being short. The end mark stands between 700 and 68 values, which would be
    // enough together if reading went on past it. The text segment case has all its 4000 bytes,
    // leaving only the segment to object to, and offset 1 with length 64000 ends at 64001, one
    // byte too far.
    return {
        {"OneValuePerLine", join(values, "\r\n") + "\r\n", good_image(), nullptr, values},
        {"AllOnOneLineWithCommas", join(values, ",") + "\r\n", good_image(), nullptr, values},
        {"BlanksCommasAndLineEndsMixed", "  " + join(values, " ,\r\n\t ") + " \r\n\r\n", good_image(), nullptr, values},
        {"LineFeedsOnlyAndNoFinalLineEnd", join(values, "\n"), good_image(), nullptr, values},
        {"ExtraValueIgnored", join(with_extra, ","), good_image(), nullptr, values},
        {"AnythingAfterTheLastValueIgnored", join(values, ",") + "\r\nnot a number\x1a junk", good_image(), nullptr,
         values},
        {"OutOfRangeValuesKeepTheirLowSixBits", wide_text, good_image(), nullptr, wide},
        {"OneValueShort", join(palette_values(767), ","), good_image(), "Input past end of file in kuva.pal", {}},
        {"EmptyPalette", "", good_image(), "Input past end of file in kuva.pal", {}},
        {"EndOfFileMarkEndsTheText",
         join(palette_values(700), ",") + "\x1a" + join(palette_values(68), ","),
         good_image(),
         "Input past end of file in kuva.pal",
         {}},
        {"WordInsteadOfNumber",
         "12,34,punainen," + join(palette_values(765), ","),
         good_image(),
         "Type mismatch in kuva.pal",
         {}},
        {"DigitsRunningIntoLetters",
         "12,34x," + join(palette_values(766), ","),
         good_image(),
         "Type mismatch in kuva.pal",
         {}},
        {"DecimalPoint", "12.5," + join(palette_values(767), ","), good_image(), "Type mismatch in kuva.pal", {}},
        {"FirstByteNotTheMark", join(values, ","), image_file(0x00, 0xA000, 0, 64000, 64000), nullptr, values},
        {"DataAfterTheImageIgnored", join(values, ","), image_file(0xFD, 0xA000, 0, 64000, 64100), nullptr, values},
        {"ImageAtAnOffset", join(values, ","), image_file(0xFD, 0xA000, 100, 63900, 63900), nullptr, values, 100,
         63900},
        {"ImageCutShortByOneByte",
         join(values, ","),
         image_file(0xFD, 0xA000, 0, 64000, 63999),
         "Bad file mode in kuva.kuv",
         {}},
        {"HeaderOnlyInPart", join(values, ","), Bytes{0xFD, 0x00, 0xA0, 0x00}, "Bad file mode in kuva.kuv", {}},
        {"EmptyImageFile", join(values, ","), Bytes{}, "Bad file mode in kuva.kuv", {}},
        {"TextScreenSegment",
         join(values, ","),
         image_file(0xFD, 0xB800, 0, 4000, 4000),
         "Bad file mode in kuva.kuv",
         {}},
        {"RunsPastTheFrameByOneByte",
         join(values, ","),
         image_file(0xFD, 0xA000, 1, 64000, 64000),
         "Bad file mode in kuva.kuv",
         {}},
        {"LongerThanTheFrame",
         join(values, ","),
         image_file(0xFD, 0xA000, 0, 65535, 65535),
         "Bad file mode in kuva.kuv",
         {}},
    };
}

class PictureFormatTest : public PictureTest, public ::testing::WithParamInterface<FormatCase> {};

TEST_P(PictureFormatTest, ShowsThePictureOrStopsWithTheRuntimesMessage) {
    const FormatCase& c = GetParam();
    write_file("kuva.pal", c.palette);
    write_file("kuva.kuv", c.image);
    device.type("x");
    const auto stopped = show();

    // The same pair holds for both outcomes: graphics mode is entered before a broken file is
    // noticed, and the error stop has to switch back to text.
    EXPECT_EQ(device.mode_switches(), (std::vector<Mode>{Mode::Graphics, Mode::Text}));
    if (c.error) {
        ASSERT_EQ(stopped, 1);
        // Readable: the stop comes on the text screen, in light grey, not
        // black on black over the graphics screen.
        EXPECT_EQ(screen(), std::string(c.error) + "\nHit any key to return to system\n");
        EXPECT_EQ(device.last_screen().at(1, 1).colour, 7);
        EXPECT_TRUE(device.graphics_shown().empty());  // nothing half-made was ever seen
        return;
    }
    ASSERT_EQ(stopped, std::nullopt) << screen();
    ASSERT_EQ(device.graphics_shown().size(), 1u);
    EXPECT_EQ(device.graphics_shown()[0].dac, expected_dac(c.values));
    EXPECT_TRUE(device.graphics_shown()[0].frame == expected_frame(c.offset, c.length));
}

// The case names become part of the test names, so they must be unique and contain only letters,
// digits and underscores.
INSTANTIATE_TEST_SUITE_P(Files, PictureFormatTest, ::testing::ValuesIn(format_cases()),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PictureTest, MissingFilesStopWithFileNotFound) {
    files.folders = {"", "/opt/peli"};
    EXPECT_EQ(show("puuttuva"), 1);
    EXPECT_EQ(screen(), "File not found in puuttuva.pal\nHit any key to return to system\n");
    // The player learns after the game where the pictures were looked for.
    EXPECT_EQ(note, "the picture files were looked for in: the current folder, /opt/peli");

    // With the palette in place the stop moves on to the image, which shows that the .pal file is
    // the first one missed.
    write_file("kuva.pal", join(palette_values(), ","));
    EXPECT_EQ(show("kuva"), 1);
    EXPECT_EQ(screen(), "File not found in kuva.kuv\nHit any key to return to system\n");
}

TEST_F(PictureTest, AFileThatCannotBeReadStopsWithAnAccessError) {
    files.unreadable.insert("kuva.pal");  // a folder of that name, say
    write_file("kuva.kuv", good_image());
    EXPECT_EQ(show(), 1);
    EXPECT_EQ(screen(), "Path/File access error in kuva.pal\nHit any key to return to system\n");
    // Unlike a missing file, one that is there but cannot be read gets no list of searched
    // folders.
    EXPECT_EQ(note, "");
}

// ---- The order of the steps ----

TEST_F(PictureTest, ColoursComeOnlyAfterTheWholeImageIsIn) {
    // A good picture first, so its colours are in the registers ...
    write_file("eka.pal", join(palette_values(), ","));
    write_file("eka.kuv", good_image());
    device.type("x");
    ASSERT_EQ(show("eka"), std::nullopt);
    // ... then one whose image is broken: its palette was read, but the
    // registers stayed black, the old colours included.
    write_file("kuva.pal", join(std::vector<int>(768, 40), ","));
    // The header promises 64000 bytes but only 100 follow. Had this picture's palette reached the
    // registers, each would hold 40, so the check for 0 below tells that apart from black.
    write_file("kuva.kuv", image_file(0xFD, 0xA000, 0, 64000, 100));
    ASSERT_EQ(show("kuva"), 1);
    const auto& vga = console.graphics();
    EXPECT_TRUE(std::all_of(vga.dac.begin(), vga.dac.end(), [](auto v) { return v == 0; }));
    // Only the good picture was ever shown, and it was complete.
    ASSERT_EQ(device.graphics_shown().size(), 1u);
    EXPECT_EQ(device.graphics_shown()[0].dac, expected_dac(palette_values()));
    EXPECT_EQ(device.mode_switches(), (std::vector<Mode>{Mode::Graphics, Mode::Text, Mode::Graphics, Mode::Text}));
}

TEST_F(PictureTest, PaletteIsReadBeforeTheImageIsLoaded) {
    write_file("kuva.pal", join(palette_values(10), ","));
    // The image is good on purpose: if it were loaded before the palette failed, its pattern 3,
    // 10, 17 would be in the frame checked below.
    write_file("kuva.kuv", good_image());
    ASSERT_EQ(show(), 1);
    EXPECT_EQ(screen(), "Input past end of file in kuva.pal\nHit any key to return to system\n");
    const auto& frame = console.graphics().frame;
    EXPECT_TRUE(std::all_of(frame.begin(), frame.end(), [](auto v) { return v == 0; }));  // the image was not loaded
}

TEST_F(PictureTest, KeyIsTakenAndTheTextScreenIsClearedAfterwards) {
    write_file("kuva.pal", join(palette_values(), ","));
    write_file("kuva.kuv", good_image());
    // A colour other than 7 and a printed line make the state before the picture differ from the
    // one expected after it.
    console.set_color(4);
    console.print_line("ennen kuvaa");
    // The first key ends the picture. The rest is typed ahead for the prompt at the end of the
    // test, so a picture that swallowed more than one key would spoil that answer.
    device.type("k").type("ja\r");
    ASSERT_EQ(show(), std::nullopt);

    EXPECT_EQ(device.mode_switches(), (std::vector<Mode>{Mode::Graphics, Mode::Text}));
    EXPECT_EQ(screen_text(console.screen()), "\n");
    EXPECT_EQ(console.screen().cursor_row, 1);
    EXPECT_EQ(console.screen().cursor_column, 1);
    EXPECT_EQ(console.color(), 7);
    EXPECT_EQ(console.ask("? "), "ja");  // the "k" that ended the picture is gone
}

// ---- Where the files are found ----

TEST_F(PictureTest, TheFirstFolderHoldingEitherFileIsUsed) {
    const std::vector<std::string> order{"", "beside", "installed"};
    EXPECT_EQ(find_picture_folder(files, "kuva", order), "");  // nowhere: the error names the file here
    // Files are added from the last folder of the order to the first, so each new one has to win
    // over those already found. They are empty because only their presence counts here.
    write_file("installed/kuva.pal", "");
    write_file("installed/kuva.kuv", "");
    EXPECT_EQ(find_picture_folder(files, "kuva", order), "installed");
    write_file("beside/kuva.kuv", "");
    EXPECT_EQ(find_picture_folder(files, "kuva", order), "beside");  // one file is enough: a picture is not mixed
    write_file("kuva.pal", "");
    EXPECT_EQ(find_picture_folder(files, "kuva", order), "");
}

TEST_F(PictureTest, PictureBesideTheProgramIsShownFromAnyDirectory) {
    // The test program's own folder stands in for the game's.
    PosixFiles disk("/nonexistent");
    // On Linux this link names the running executable, so the folder does not depend on the
    // current directory.
    const auto beside = std::filesystem::read_symlink("/proc/self/exe").parent_path();
    // The process number keeps test programs running at the same time from sharing these files.
    const std::string base = "kuva-" + std::to_string(::getpid());
    write_real_file((beside / (base + ".pal")).string(), join(palette_values(), ","));
    write_real_file((beside / (base + ".kuv")).string(), good_image());
    device.type("x");
    const auto stopped = show(base, &disk);
    // Removed before the assertions, because a failing ASSERT returns from the test at once and
    // would leave the files behind.
    std::filesystem::remove(beside / (base + ".pal"));
    std::filesystem::remove(beside / (base + ".kuv"));
    ASSERT_EQ(stopped, std::nullopt) << screen();
    ASSERT_EQ(device.graphics_shown().size(), 1u);
    EXPECT_EQ(device.graphics_shown()[0].dac, expected_dac(palette_values()));
}

// ---- What the tools write, the game reads ----

TEST(PictureFiles, WrittenFilesReadBackTheSame) {
    Palette palette{};
    // The values run 0, 37, 10 and so on. They stay below 64, so the six-bit masking cannot change
    // them, and 64 neighbours in a row all differ.
    for (std::size_t i = 0; i < palette.size(); ++i) palette[i] = static_cast<std::uint8_t>((i * 37) % 64);
    std::stringstream palette_text;
    write_palette(palette_text, palette);
    Palette read{};
    EXPECT_EQ(read_palette(palette_text, read), std::nullopt);
    EXPECT_EQ(read, palette);

    std::array<std::uint8_t, FRAME_BYTES> frame{};
    for (std::size_t i = 0; i < frame.size(); ++i) frame[i] = static_cast<std::uint8_t>(i * 13);
    std::stringstream image;
    write_image(image, frame);
    // The mark, segment 0xA000, offset 0 and length 0xFA00, which is 64000. The explicit 7 is
    // needed because the text contains zero bytes, and a string built without a length would end
    // at the first.
    EXPECT_EQ(image.str().substr(0, 7), std::string("\xFD\x00\xA0\x00\x00\x00\xFA", 7));
    std::array<std::uint8_t, FRAME_BYTES> loaded{};
    EXPECT_EQ(load_image(image, loaded), std::nullopt);
    EXPECT_TRUE(loaded == frame);
}

// The pictures the game ships with are whole, as the game reads them.
TEST(PictureFiles, ShippedPicturesAreWhole) {
    for (const char* base : {"vansu", "vansu2"}) {
        // Adds the picture's name to any failure in this round of the loop, as the assertions
        // themselves do not say which one was read.
        SCOPED_TRACE(base);
        const std::string path = testing::source_file(std::string("data/") + base);
        std::ifstream palette_file(path + ".pal", std::ios::binary);
        Palette palette{};
        ASSERT_EQ(read_palette(palette_file, palette), std::nullopt);
        EXPECT_TRUE(std::all_of(palette.begin(), palette.end(), [](auto v) { return v < 64; }));
        std::ifstream image(path + ".kuv", std::ios::binary);
        std::array<std::uint8_t, FRAME_BYTES> frame{};
        ASSERT_EQ(load_image(image, frame), std::nullopt);
        // A real picture: many colours in use, not one flat colour.
        std::array<bool, 256> used{};
        // A frame byte is at most 255, so it always falls inside the table. The count below is
        // then the number of different colour indexes in use, however often each occurs.
        for (auto index : frame) used[index] = true;
        EXPECT_GT(std::count(used.begin(), used.end(), true), 64);
    }
}

}  // namespace
}  // namespace kalvenkuru
