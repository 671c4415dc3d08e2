/*
 * Pins the save format byte by byte and the way a save reaches the disk. The tests use real files
 * in a temporary directory: they save or load a GameState through PosixFiles, then compare raw
 * bytes or the loaded slots. Slot n is a four-byte little-endian float at offset (n - 1) * 128, so
 * the 33 slots end at 32 * 128 + 4 = 4100 bytes. The later tests cover short files, links,
 * failures and a full disk, where the old save and the state in memory must survive.
 */
#include "game/state/save_file.hpp"

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <fstream>
#include <iterator>
#include <utility>
#include <vector>

#include "services/posix/posix_files.hpp"
#include "support/case_names.hpp"
#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

// A file that can't be opened gives an empty vector, so a size check catches a save that was never
// written.
std::vector<unsigned char> bytes_of(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Replaces whatever the file held. The stream closes on return, so the bytes are in the file
// before the game opens it.
void write_bytes(const std::string& name, const std::vector<unsigned char>& bytes) {
    std::ofstream out(name, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// The four raw bytes of one slot, not a float, so that the byte order in the file is compared too.
// The offset must leave four bytes before the end, as nothing is checked here.
std::vector<unsigned char> at(const std::vector<unsigned char>& bytes, std::size_t offset) {
    return {bytes.begin() + offset, bytes.begin() + offset + 4};
}

class SaveFileTest : public ::testing::Test {
protected:
    // The tests use relative names, and these land in this directory. As a member of the fixture
    // it outlives the test body.
    TempDir dir;
    PosixFiles files{""};
    GameState state;
};

TEST_F(SaveFileTest, NewFileHoldsEachSlotAtTheStartOfItsRecord) {
    state.cafe_looted = 1;
    state.floor = 5;
    state.madman_coin_flag = 0.5f;
    state.use_what = "teippi";
    ASSERT_EQ(write_save_file(files, "peli", state), std::nullopt);
    const auto bytes = bytes_of("peli");
    // The file ends right after the last slot's four bytes, without filling its 128-byte record.
    ASSERT_EQ(bytes.size(), 4100u);
    EXPECT_EQ(at(bytes, 0), (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F}));
    // Floor is slot 27, so it starts at 26 * 128 = 3328; 5.0 is 0x40A00000, stored lowest byte
    // first.
    EXPECT_EQ(at(bytes, 3328), (std::vector<unsigned char>{0x00, 0x00, 0xA0, 0x40}));
    EXPECT_EQ(at(bytes, 4096), (std::vector<unsigned char>{0x00, 0x00, 0x00, 0x3F}));
    EXPECT_EQ(at(bytes, 128), (std::vector<unsigned char>{0, 0, 0, 0}));
}

TEST_F(SaveFileTest, EverySlotRoundTripsAndTheAnswersAreNotSaved) {
    // A different value in each slot shows up any two that get mixed up between saving and
    // loading. An order that is wrong in the same way both times would still pass here;
    // EachNamedSlotHasItsOwnRecord catches that.
    for (int n = 1; n <= SLOT_COUNT; ++n) state.*SLOTS[n - 1] = static_cast<float>(n);
    state.use_what = "a";
    ASSERT_EQ(write_save_file(files, "kaikki", state), std::nullopt);
    GameState loaded;
    loaded.use_what = "b";
    loaded.use_on = "c";
    ASSERT_EQ(read_save_file(files, "kaikki", loaded), std::nullopt);
    for (int n = 1; n <= SLOT_COUNT; ++n) EXPECT_EQ(loaded.*SLOTS[n - 1], static_cast<float>(n)) << n;
    // The text answers have no place in the file, so a load must leave those already in memory
    // alone.
    EXPECT_EQ(loaded.use_what, "b");
    EXPECT_EQ(loaded.use_on, "c");
}

TEST_F(SaveFileTest, LongerFileKeepsItsLengthAndOtherBytes) {
    // 0xEE fills the gaps and the tail, so a byte the save wrongly touches stands out.
    std::vector<unsigned char> old(5000, 0xEE);
    write_bytes("vanha", old);
    ASSERT_EQ(::chmod("vanha", 0640), 0);
    state.floor = 1;
    ASSERT_EQ(write_save_file(files, "vanha", state), std::nullopt);
    // The second save starts from the first one's result, so the kept bytes and the length must
    // survive repeated saving.
    ASSERT_EQ(write_save_file(files, "vanha", state), std::nullopt);
    const auto bytes = bytes_of("vanha");
    ASSERT_EQ(bytes.size(), 5000u);
    EXPECT_EQ(at(bytes, 3328), (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F}));
    for (std::size_t i = 0; i < bytes.size(); ++i) {
        // Skips the slots' own bytes. Byte 130 is 2 into its record and belongs to slot 2; byte
        // 4224 also starts a multiple of 128, but lies past 4100 and must be kept.
        if (i % 128 >= 4 || i >= 4100) {
            ASSERT_EQ(bytes[i], 0xEE) << i;
        }
    }
    struct stat info {};
    ASSERT_EQ(::stat("vanha", &info), 0);
    // The new copy has to take over the old file's permissions, or a save would quietly change who
    // may read it.
    EXPECT_EQ(info.st_mode & 07777, 0640u);
}

// The order of the slots is the file format: a save of this game must load in
// every other copy of it.
TEST_F(SaveFileTest, EachNamedSlotHasItsOwnRecord) {
    // Names each slot apart from SLOTS, so reordering that table fails here even though saving and
    // loading would still agree with each other.
    const std::pair<int, float GameState::*> records[] = {
        {1, &GameState::cafe_looted},
        {2, &GameState::has_clock},
        {3, &GameState::well_clock_gone},
        {4, &GameState::device_clock_connected},
        {5, &GameState::device_battery_connected},
        {6, &GameState::device_coin_paid},
        {7, &GameState::has_tape},
        {8, &GameState::has_fertilizer},
        {9, &GameState::has_sledgehammer},
        {10, &GameState::has_acid},
        {11, &GameState::dungeon_lock_open},
        {12, &GameState::secret_passage_found},
        {13, &GameState::has_guide},
        {14, &GameState::doll_beheaded},
        {15, &GameState::has_doll_head},
        {16, &GameState::has_doll_torso},
        {17, &GameState::witch_rewarded},
        {18, &GameState::has_doll},
        {19, &GameState::has_nail},
        {20, &GameState::has_battery},
        {21, &GameState::has_truncheon},
        {22, &GameState::has_cigarette},
        {23, &GameState::has_excalibur},
        {24, &GameState::cigarette_given},
        {25, &GameState::has_key_card},
        {26, &GameState::elevator_unlocked},
        {27, &GameState::floor},
        {28, &GameState::has_mirror},
        {29, &GameState::has_toilet_paper},
        {30, &GameState::has_bomb},
        {31, &GameState::toilet_bombed},
        {32, &GameState::has_gold_coin},
        {33, &GameState::madman_coin_flag},
    };
    for (const auto& [record, slot] : records) {
        // A fresh state is zero in all slots. The file from the previous round is still there, so
        // its 1.0 must also be cleared.
        GameState one;
        one.*slot = 1;
        ASSERT_EQ(write_save_file(files, "yksi", one), std::nullopt);
        const auto bytes = bytes_of("yksi");
        // Looks at all the records, not just the expected one, to catch a value written twice or
        // in the wrong place.
        for (int n = 1; n <= SLOT_COUNT; ++n) {
            const std::vector<unsigned char> expected =
                n == record ? std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F} : std::vector<unsigned char>(4, 0);
            EXPECT_EQ(at(bytes, static_cast<std::size_t>(n - 1) * 128), expected)
                << "slot " << record << ", record " << n;
        }
    }
}

// A save never writes into the old file: the new content goes to a copy that
// takes the old file's place, so the old save stays whole until then.
TEST_F(SaveFileTest, SaveReplacesTheOldFileInsteadOfWritingIntoIt) {
    state.has_nail = 1;
    ASSERT_EQ(write_save_file(files, "peli", state), std::nullopt);
    std::ifstream old("peli", std::ios::binary);  // still reads the file as it was
    state.has_nail = 0;
    state.has_mirror = 1;
    ASSERT_EQ(write_save_file(files, "peli", state), std::nullopt);
    // Reading starts only now, after the second save. The open stream stays with the replaced
    // file, so it must still show the nail (record 19, offset 18 * 128) and no mirror (record 28);
    // writing in place would show the new values.
    const std::vector<unsigned char> before{std::istreambuf_iterator<char>(old), std::istreambuf_iterator<char>()};
    ASSERT_EQ(before.size(), 4100u);
    EXPECT_EQ(at(before, 18 * 128), (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F}));
    EXPECT_EQ(at(before, 27 * 128), (std::vector<unsigned char>(4, 0)));
    const auto after = bytes_of("peli");
    EXPECT_EQ(at(after, 18 * 128), (std::vector<unsigned char>(4, 0)));
    EXPECT_EQ(at(after, 27 * 128), (std::vector<unsigned char>{0x00, 0x00, 0x80, 0x3F}));
}

TEST_F(SaveFileTest, ShortFileGrowsToTheSaveLengthKeepingItsBytes) {
    write_bytes("lyhyt", std::vector<unsigned char>(300, 0x11));
    ASSERT_EQ(write_save_file(files, "lyhyt", state), std::nullopt);
    const auto bytes = bytes_of("lyhyt");
    ASSERT_EQ(bytes.size(), 4100u);
    // Bytes 200 and 299 lie in the gaps between slots, so the old content stays; from 300 on the
    // file is filled with zeros.
    EXPECT_EQ(bytes[200], 0x11);
    EXPECT_EQ(bytes[299], 0x11);
    EXPECT_EQ(bytes[300], 0);
}

TEST_F(SaveFileTest, SaveLeavesNoTemporaryFileBehind) {
    ASSERT_EQ(write_save_file(files, "yksi", state), std::nullopt);
    int entries = 0;
    // Lists the whole directory, since a leftover copy could have any name.
    for (const auto& entry : std::filesystem::directory_iterator(dir.path())) {
        EXPECT_EQ(entry.path().filename(), "yksi");
        ++entries;
    }
    EXPECT_EQ(entries, 1);
}

TEST_F(SaveFileTest, SaveThroughALinkWritesTheFileItPointsAt) {
    write_bytes("oikea", {});
    std::filesystem::create_symlink("oikea", "linkki");
    state.floor = 3;
    ASSERT_EQ(write_save_file(files, "linkki", state), std::nullopt);
    // Renaming the new copy onto the link's own name would turn the link into a plain file and
    // leave its target empty.
    EXPECT_TRUE(std::filesystem::is_symlink("linkki"));
    EXPECT_EQ(bytes_of("oikea").size(), 4100u);
}

TEST_F(SaveFileTest, ShortFileLoadsWithZerosBeyondItsEnd) {
    std::vector<unsigned char> bytes(100, 0);
    // 1.0 in the first slot, the only one these 100 bytes reach whole.
    bytes[0] = 0x00, bytes[1] = 0x00, bytes[2] = 0x80, bytes[3] = 0x3F;
    write_bytes("katkaistu", bytes);
    // Set beforehand, so the zeros below must come from the load: floor at 3328 and nail at 2304
    // are both beyond the end.
    state.floor = 5;
    state.has_nail = 1;
    ASSERT_EQ(read_save_file(files, "katkaistu", state), std::nullopt);
    EXPECT_EQ(state.cafe_looted, 1);
    EXPECT_EQ(state.floor, 0);
    EXPECT_EQ(state.has_nail, 0);
}

TEST_F(SaveFileTest, ValueCutByTheEndIsCompletedWithZeros) {
    write_bytes("puolikas", {0x00, 0x00, 0x80});  // three bytes of 1.0
    ASSERT_EQ(read_save_file(files, "puolikas", state), std::nullopt);
    // The missing top byte counts as 0, giving 0x00800000, a tiny non-zero number; with 0x3F there
    // it would have been 1.0.
    EXPECT_EQ(state.cafe_looted, std::bit_cast<float>(std::uint32_t{0x00800000}));
}

TEST_F(SaveFileTest, EmptyFileLoadsAsANewGame) {
    write_bytes("tyhja", {});
    // Shows that loading an empty file clears the slots and doesn't just leave the state as it
    // was.
    state.has_nail = 1;
    ASSERT_EQ(read_save_file(files, "tyhja", state), std::nullopt);
    EXPECT_EQ(state.has_nail, 0);
}

// One file name, the direction of the transfer and the exact message expected.
struct Failure {
    const char* name;
    bool save;  // false: load
    const char* words;
};

class SaveFileFailures : public SaveFileTest, public ::testing::WithParamInterface<Failure> {};

// Success is nullopt and failure is the message itself. A failed load must not have cleared the
// state, and trying to load a missing file must not create it.
TEST_P(SaveFileFailures, ReportTheConsolesWordsAndChangeNothing) {
    const Failure& f = GetParam();
    std::filesystem::create_directory("kansio");
    // Replacing a file by renaming needs no write permission on the file itself, so a save has to
    // refuse a read-only one explicitly.
    write_bytes("lukittu", std::vector<unsigned char>(4100, 0));
    ::chmod("lukittu", 0444);
    state.has_nail = 1;
    auto result = f.save ? write_save_file(files, f.name, state) : read_save_file(files, f.name, state);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, f.words);
    EXPECT_EQ(state.has_nail, 1);
    EXPECT_FALSE(std::filesystem::exists("puuttuva"));
}

// "lukittu/alla" uses a plain file as a directory, which counts as a missing path. The last name
// is longer than the 255 bytes Linux allows for one name.
INSTANTIATE_TEST_SUITE_P(
    Names, SaveFileFailures,
    ::testing::Values(Failure{"puuttuva", false, "File not found"}, Failure{"ei/ole/olemassa", false, "Path not found"},
                      Failure{"ei/ole/olemassa", true, "Path not found"},
                      Failure{"kansio", true, "Path/File access error"},
                      Failure{"kansio", false, "Path/File access error"},
                      Failure{"lukittu", true, "Path/File access error"},
                      Failure{"lukittu/alla", true, "Path not found"},
                      Failure{"pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-"
                              "pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-"
                              "pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-"
                              "pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi-pitka-nimi",
                              true, "Bad file name"}),
    kalvenkuru::testing::named_by([](const Failure& c) {
        // The direction is part of the case name because some files appear for both saving and
        // loading, and test names must be unique.
        return kalvenkuru::testing::case_name(c.name, c.save ? "save" : "load");
    }));

// The counterpart of the refused save to "lukittu": loading needs read permission alone.
TEST_F(SaveFileTest, ReadOnlyFileCanStillBeLoaded) {
    state.has_mirror = 1;
    ASSERT_EQ(write_save_file(files, "suojattu", state), std::nullopt);
    ::chmod("suojattu", 0444);
    GameState loaded;
    ASSERT_EQ(read_save_file(files, "suojattu", loaded), std::nullopt);
    EXPECT_EQ(loaded.has_mirror, 1);
}

TEST_F(SaveFileTest, FullDiskIsReportedAndTheOldSaveSurvives) {
    std::filesystem::create_directory("pieni");
    // Mounting needs root, so elsewhere the test is skipped. A file system of 64 KB can be filled
    // without touching the real disk.
    if (::geteuid() != 0 || std::system("mount -t tmpfs -o size=64k tmpfs pieni 2>/dev/null") != 0)
        GTEST_SKIP() << "cannot mount a small file system here";
    // Unmounts even when an ASSERT returns early, and does so before the fixture removes the
    // temporary directory around it.
    struct Unmount {
        ~Unmount() { (void)std::system("umount pieni"); }
    } unmount;
    state.has_nail = 1;
    ASSERT_EQ(write_save_file(files, "pieni/peli", state), std::nullopt);
    {
        // Tries up to 256 KB, four times the room there is, and stops at the first failed write.
        // The block closes the file before the next save.
        std::ofstream filler("pieni/tayte", std::ios::binary);
        const std::vector<char> block(4096, 'x');
        for (int i = 0; i < 64 && filler; ++i) filler.write(block.data(), block.size());
    }
    state.has_nail = 0;
    // The new copy finds no room, so the save must fail before it replaces the old file, which
    // still has the nail.
    auto result = write_save_file(files, "pieni/peli", state);
    ASSERT_TRUE(result.has_value());
    EXPECT_EQ(*result, "Disk full");
    GameState loaded;
    ASSERT_EQ(read_save_file(files, "pieni/peli", loaded), std::nullopt);
    EXPECT_EQ(loaded.has_nail, 1);
    int entries = 0;
    for (const auto& entry : std::filesystem::directory_iterator("pieni")) entries += entry.is_regular_file();
    // The two files are the old save and the filler; a half-written copy would make three.
    EXPECT_EQ(entries, 2) << "a temporary copy was left behind";
}

}  // namespace
}  // namespace kalvenkuru::testing
