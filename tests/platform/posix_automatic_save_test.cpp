// The automatic save on disk: where it goes, the folders it makes, and a
// folder that is missing, not writable or on a full disk.
#include "platform/posix/posix_automatic_save.hpp"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "state/save_file.hpp"
#include "support/in_a_child.hpp"
#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

namespace fs = std::filesystem;

// One row of the table: the two environment values, null for an unset variable, and the folder
// expected from them, empty when neither value gives one.
struct Folder {
    const char* xdg_state_home;
    const char* home;
    const char* folder;
};

TEST(StateFolder, OnlyAnAbsolutePathCounts) {
    // An empty or relative first value counts as unset, so "tila" falls through to the home
    // folder; a relative home such as "koti" leaves no folder at all.
    for (const Folder& f : {Folder{"/srv/tila", "/home/pelaaja", "/srv/tila/kalvenkuru"},
                            Folder{nullptr, "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{"", "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{"tila", "/home/pelaaja", "/home/pelaaja/.local/state/kalvenkuru"},
                            Folder{nullptr, "koti", ""}, Folder{nullptr, nullptr, ""}})
        EXPECT_EQ(state_folder_from(f.xdg_state_home, f.home), f.folder)
            << (f.xdg_state_home ? f.xdg_state_home : "(unset)") << ", " << (f.home ? f.home : "(unset)");
}

class PosixAutomaticSaveTest : public ::testing::Test {
protected:
    TempDir dir;
    const fs::path folder = dir.path() / "tila" / "kalvenkuru";
    // Members are initialised in the order they are declared, so this must stay below folder, and
    // folder below dir.
    PosixAutomaticSave kept{folder.string()};

    // The mirror value is the mark that tells one save from another: tests write 0 or 1 and look
    // at which of them is on disk afterwards.
    static std::vector<BytesAt> values_with_mirror(float mirror) {
        GameState state;
        state.floor = 1;
        state.has_mirror = mirror;
        return save_values(state);
    }
    std::optional<FileError> keep_mirror(PosixAutomaticSave& store, float mirror) {
        return store.write(SAVE_FILE_MINIMUM, values_with_mirror(mirror));
    }
    // Gives the mark of the save on disk, or -1 when reading reports an error, so a lost save
    // can't pass for the old one with mark 0.
    float kept_mirror() {
        std::vector<std::uint8_t> bytes;
        if (kept.read(bytes)) return -1;
        GameState state;
        load_values(bytes, state);
        return state.has_mirror;
    }
};

TEST_F(PosixAutomaticSaveTest, FirstWriteMakesItsFoldersForTheUserAlone) {
    std::vector<std::uint8_t> bytes;
    EXPECT_EQ(kept.read(bytes), FileError::NotFound) << "no folder yet is no save, not an error";
    ASSERT_EQ(keep_mirror(kept, 1), std::nullopt);
    EXPECT_EQ(kept_mirror(), 1);
    EXPECT_EQ(fs::file_size(folder / "automatic-save"), static_cast<std::uintmax_t>(SAVE_FILE_MINIMUM));
    // Both levels below the temporary directory were missing before the write, so the mode is
    // checked on each, not just on the innermost.
    for (const fs::path& made : {folder, folder.parent_path()}) {
        struct stat info {};
        ASSERT_EQ(::stat(made.c_str(), &info), 0);
        EXPECT_EQ(info.st_mode & 0777, 0700u) << made;
    }
    EXPECT_EQ(kept.place(), (folder / "automatic-save").string());
    EXPECT_FALSE(fs::exists(dir.path() / "automatic-save")) << "never in the current folder";

    EXPECT_EQ(kept.remove(), std::nullopt);
    EXPECT_EQ(kept.read(bytes), FileError::NotFound);
    EXPECT_EQ(kept.remove(), std::nullopt) << "nothing there is not a failure";
}

TEST_F(PosixAutomaticSaveTest, AFolderThatCannotBeWrittenKeepsTheOldSave) {
    // The old save carries mark 0 and the refused write mark 1. The two outer folders are opened
    // to 0755 so that another user can get through to the inner one, which then allows no new
    // files.
    ASSERT_EQ(keep_mirror(kept, 0), std::nullopt);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod(folder.parent_path().c_str(), 0755);
    ::chmod(folder.c_str(), 0555);
    ::chmod((folder / "automatic-save").c_str(), 0444);
    // Root passes over permission bits, so the write has to be tried as an ordinary user to be
    // refused.
    as_ordinary_user([&] {
        PosixAutomaticSave other{folder.string()};
        return keep_mirror(other, 1) == FileError::AccessDenied;
    });
    EXPECT_EQ(kept_mirror(), 0);
    ::chmod(folder.c_str(), 0700);
}

TEST_F(PosixAutomaticSaveTest, AFolderInTheWayOfAFileIsAFailureNotACrash) {
    // A plain file takes the name of the outer folder, so the inner one can neither be made nor be
    // looked into.
    std::ofstream(dir.path() / "tila") << "not a folder";
    EXPECT_TRUE(keep_mirror(kept, 1).has_value());
    std::vector<std::uint8_t> bytes;
    EXPECT_TRUE(kept.read(bytes).has_value());
    // An empty folder name is what state_folder_from gives when it finds no absolute path.
    EXPECT_EQ(PosixAutomaticSave("").write(SAVE_FILE_MINIMUM, values_with_mirror(1)), FileError::PathNotFound);
}

TEST_F(PosixAutomaticSaveTest, AFullDiskKeepsTheOldSaveWhole) {
    ASSERT_EQ(keep_mirror(kept, 0), std::nullopt);
    // A file size limit makes every write past it fail as a full disk does.
    in_a_child(
        [] {
            ::signal(SIGXFSZ, SIG_IGN);
            // With SIGXFSZ ignored, a write past the limit returns an error instead of killing the
            // process. The case works only while a save is larger than these 1024 bytes.
            const rlimit limit{1024, 1024};
            return ::setrlimit(RLIMIT_FSIZE, &limit) == 0;
        },
        [&] {
            PosixAutomaticSave other{folder.string()};
            return keep_mirror(other, 1) == FileError::DiskFull;
        });
    EXPECT_EQ(kept_mirror(), 0);
    EXPECT_EQ(fs::file_size(folder / "automatic-save"), static_cast<std::uintmax_t>(SAVE_FILE_MINIMUM));
    // The names are compared as a whole list, so a leftover file under whatever name fails the
    // test.
    std::vector<std::string> left;
    for (const auto& entry : fs::directory_iterator(folder)) left.push_back(entry.path().filename().string());
    EXPECT_EQ(left, std::vector<std::string>{"automatic-save"}) << "no temporary file left behind";
}

}  // namespace
}  // namespace kalvenkuru::testing
