// The automatic save on disk: where it goes, the folders it makes, and a
// folder that is missing, not writable or on a full disk.
#include "services/posix/posix_automatic_save_store.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>

#include "game/state/save_file.hpp"
#include "support/in_a_child.hpp"
#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

namespace fs = std::filesystem;

// The two environment values, null when unset, and the folder they should give; an empty folder
// means there is no place for a save.
struct Folder {
    const char* xdg_state_home;
    const char* home;
    const char* folder;
};

TEST(StateFolder, OnlyAnAbsolutePathCounts) {
    // An empty or relative first value counts as unset and falls back to the home folder. With a
    // relative home as well there is nothing to build on, so the answer is empty rather than a
    // path under the current folder.
    for (const Folder& f : {Folder{"/srv/tila", "/home/pelaaja", "/srv/tila/kalvenkuru"},
                            Folder{nullptr, "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{"", "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{"tila", "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{nullptr, "koti", ""}, Folder{nullptr, nullptr, ""}})
        EXPECT_EQ(state_folder_from(f.xdg_state_home, f.home), f.folder)
            << (f.xdg_state_home ? f.xdg_state_home : "(unset)") << ", " << (f.home ? f.home : "(unset)");
}

class PosixAutomaticSaveStoreTest : public ::testing::Test {
protected:
    // The order of these members matters: folder is built from dir, and kept from folder. They are
    // destroyed in reverse, so the store goes before the directory it works in.
    TempDir dir;
    const fs::path folder = dir.path() / "tila" / "kalvenkuru";
    // The game's own store; a test of another process writing lets it go
    // first, as the game holding the folder would have ended.
    std::unique_ptr<PosixAutomaticSaveStore> kept = std::make_unique<PosixAutomaticSaveStore>(folder.string());

    // The mirror slot is the marker that tells one save from another: tests write 0 as the old
    // save and 1 as the new, or the other way round.
    static std::vector<BytesAt> values_with_mirror(float mirror) {
        GameState state;
        state.floor = 1;
        state.has_mirror = mirror;
        return save_values(state);
    }
    std::optional<FileError> keep_mirror(PosixAutomaticSaveStore& store, float mirror) {
        return store.write(SAVE_FILE_MINIMUM, values_with_mirror(mirror));
    }
    // Reads the file directly, not through the store, so a fault in the store's own reading cannot
    // hide one in its writing. A missing or empty file gives -1, which matches neither marker.
    float kept_mirror() {
        std::ifstream file(folder / "automatic-save", std::ios::binary);
        const std::vector<std::uint8_t> bytes{std::istreambuf_iterator<char>(file), {}};
        if (!file.is_open() || bytes.empty()) return -1;
        GameState state;
        load_values(bytes, state);
        return state.has_mirror;
    }
};

TEST_F(PosixAutomaticSaveStoreTest, FirstWriteMakesItsFoldersForTheUserAlone) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(kept->read(bytes), FileError::NotFound) << "no folder yet is no save, not an error";
    ASSERT_EQ(keep_mirror(*kept, 1), std::nullopt);
    EXPECT_EQ(kept_mirror(), 1);
    EXPECT_EQ(fs::file_size(folder / "automatic-save"), static_cast<std::uintmax_t>(SAVE_FILE_MINIMUM));
    // Both levels were missing, so both must be made with 0700, not just the innermost.
    for (const fs::path& made : {folder, folder.parent_path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        // The mask drops the file type bits that st_mode also holds.
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_EQ(kept->place(), (folder / "automatic-save").string());
    EXPECT_FALSE(fs::exists(dir.path() / "automatic-save")) << "never in the current folder";

    EXPECT_EQ(kept->remove(), std::nullopt);
    EXPECT_EQ(kept->read(bytes), FileError::NotFound);
    EXPECT_EQ(kept->remove(), std::nullopt) << "nothing there is not a failure";
}

TEST_F(PosixAutomaticSaveStoreTest, AFolderThatCannotBeWrittenKeepsTheOldSave) {
    ASSERT_EQ(keep_mirror(*kept, 0), std::nullopt);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.parent_path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    ::chmod((folder / "automatic-save").c_str(), 0444);
    // Another store would find the folder held, and its write would then report success without
    // writing, instead of the AccessDenied wanted here.
    kept.reset();
    // Permission bits do not stop root, so the attempt has to come from an ordinary user to mean
    // anything when the tests run as root.
    as_ordinary_user([&] {
        PosixAutomaticSaveStore other{folder.string()};
        return keep_mirror(other, 1) == FileError::AccessDenied;
    });
    // Read while the folder is still locked, which reading allows. Its write permission comes back
    // last, because without it an ordinary user could not delete what is inside.
    EXPECT_EQ(kept_mirror(), 0);
    ::chmod(folder.c_str(), 0700);
}

TEST_F(PosixAutomaticSaveStoreTest, AFolderInTheWayOfAFileIsAFailureNotACrash) {
    const fs::path blocked = dir.path() / "tiedosto";
    // The unnamed stream closes at the end of the statement, so the file is complete before the
    // store meets it as a parent folder.
    std::ofstream(blocked) << "not a folder";
    PosixAutomaticSaveStore store{(blocked / "kalvenkuru").string()};
    // Which error comes back is left open here; only the empty folder name below has to give
    // PathNotFound.
    EXPECT_TRUE(keep_mirror(store, 1).has_value());
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(store.read(bytes).has_value());
    EXPECT_EQ(PosixAutomaticSaveStore("").write(SAVE_FILE_MINIMUM, values_with_mirror(1)), FileError::PathNotFound);
}

TEST_F(PosixAutomaticSaveStoreTest, AFullDiskKeepsTheOldSaveWhole) {
    ASSERT_EQ(keep_mirror(*kept, 0), std::nullopt);
    kept.reset();
    // A file size limit makes every write past it fail as a full disk does.
    in_a_child(
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // The limit bites only because a save is longer than 1024 bytes. SIGXFSZ has to be
            // ignored first: by default it ends the process, while ignored it lets the write fail
            // with an error. Both settings stay in the child, so the checks below run without
            // them.
            const rlimit limit{1024, 1024};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            PosixAutomaticSaveStore other{folder.string()};
            return keep_mirror(other, 1) == FileError::DiskFull;
        });
    EXPECT_EQ(kept_mirror(), 0);
    EXPECT_EQ(fs::file_size(folder / "automatic-save"), static_cast<std::uintmax_t>(SAVE_FILE_MINIMUM));
    // A failed write has to clean up after itself as well as leave the old save alone.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"automatic-save"}) << "no temporary file left behind";
}

TEST_F(PosixAutomaticSaveStoreTest, ASecondGameAtTheSameTimeNeitherReadsNorWritesIt) {
    ASSERT_EQ(keep_mirror(*kept, 1), std::nullopt);
    // The second game is another process, as a second terminal's would be.
    in_a_child([] { return true; },
               [&] {
                   // Calls on a store that does not hold the folder change nothing, yet write and
                   // remove report success, so the second game plays on without an error. Only
                   // read shows the difference, by finding no save.
                   PosixAutomaticSaveStore second{folder.string()};
                   std::vector<std::uint8_t> bytes;
                   return second.held_by_another_game() && second.read(bytes) == FileError::NotFound &&
                          keep_mirror(second, 0) == std::nullopt && second.remove() == std::nullopt;
               });
    EXPECT_FALSE(kept->held_by_another_game());
    EXPECT_EQ(kept_mirror(), 1) << "the first game's save is untouched";

    kept.reset();  // the first game has ended: the next one holds it
    in_a_child([] { return true; },
               [&] {
                   PosixAutomaticSaveStore next{folder.string()};
                   // Writes the other marker, 0, so the check below can tell this save from the
                   // first game's 1.
                   return !next.held_by_another_game() && keep_mirror(next, 0) == std::nullopt;
               });
    EXPECT_EQ(kept_mirror(), 0);
}

// Whatever is at the save's name, a write leaves there a new file of the
// game's own with exactly the save's bytes, and every other file as it was.
TEST_F(PosixAutomaticSaveStoreTest, AWriteNeverReachesAnotherFileThroughItsName) {
    ASSERT_EQ(keep_mirror(*kept, 0), std::nullopt);
    const fs::path save = folder / "automatic-save";
    const fs::path players = dir.path() / "oma-tallennus";
    // As long as a save, so a write that went through a link could not be told by the file's
    // length; the bytes are compared instead.
    const std::string players_bytes(SAVE_FILE_MINIMUM, 'x');
    struct Case {
        const char* name;
        std::function<void()> place;
    };
    const Case cases[] = {
        {"a symbolic link to a player's save", [&] { fs::create_symlink(players, save); }},
        {"a dangling symbolic link", [&] { fs::create_symlink(dir.path() / "ei-ole", save); }},
        {"a second name of a player's save", [&] { fs::create_hard_link(players, save); }},
        {"a file a megabyte long", [&] { fs::resize_file(save, 1 << 20); }},
    };
    for (const Case& c : cases) {
        // Written afresh before place(), because a hard link needs an existing file to point to.
        std::ofstream(players, std::ios::binary) << players_bytes;
        // Links cannot be made over a name that exists, so the last round's save goes first. The
        // megabyte case needs that save, since it stretches it.
        if (std::string(c.name) != "a file a megabyte long") fs::remove(save);
        c.place();
        ASSERT_EQ(keep_mirror(*kept, 1), std::nullopt) << c.name;
        EXPECT_FALSE(fs::is_symlink(save)) << c.name;
        // A count of 1 shows that the name now belongs to a new file. Writing into the linked one
        // would have left 2.
        EXPECT_EQ(fs::hard_link_count(save), 1u) << c.name;
        EXPECT_EQ(fs::file_size(save), static_cast<std::uintmax_t>(SAVE_FILE_MINIMUM)) << c.name;
        EXPECT_EQ(kept_mirror(), 1) << c.name;
        std::ifstream file(players, std::ios::binary);
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(file), {}), players_bytes) << c.name;
        // Opening a dangling link to create a file would make its target, here in the folder above
        // the save's.
        EXPECT_FALSE(fs::exists(dir.path() / "ei-ole")) << c.name;
    }
}

TEST_F(PosixAutomaticSaveStoreTest, AnUnusableSaveIsSetAsideInPlaceOfAnOlderOne) {
    // Both files are written past the store, with contents that differ, so the check can tell
    // which of them ends up under the .bad name.
    std::ofstream(folder / "automatic-save.bad") << "older";
    std::ofstream(folder / "automatic-save") << "random bytes";
    ASSERT_EQ(kept->set_aside(), std::nullopt);
    EXPECT_FALSE(fs::exists(folder / "automatic-save"));
    std::ifstream aside(folder / "automatic-save.bad");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(aside), {}), "random bytes");
    EXPECT_EQ(kept->set_aside_place(), (folder / "automatic-save.bad").string());
    EXPECT_EQ(kept->set_aside(), std::nullopt) << "nothing to set aside is not a failure";
}

}  // namespace
}  // namespace kalvenkuru::testing
