// The save folder: where --user-save-folder points, and files that put bare
// names in a save folder while the pictures are still looked for in the
// current folder.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "services/posix/posix_files.hpp"
#include "services/posix/save_folder.hpp"

namespace kalvenkuru {
namespace {

// These tests pin down which folder the save rules choose and how PosixFiles resolves names once a
// save folder is given. A table checks the pure path function, so the real environment is never
// read. The fixture then works on a real temporary tree, entered as the current folder, because
// both the relative save folder and the picture lookup depend on where the process stands.
TEST(UserSaveFolder, FollowsTheXdgRules) {
    struct Row {
        const char* xdg_data_home;
        const char* home;
        std::string folder;
    };
    const Row rows[] = {
        {"/data", "/home/p", "/data/kalvenkuru"},
        {nullptr, "/home/p", "/home/p/.local/share/kalvenkuru"},
        {"", "/home/p", "/home/p/.local/share/kalvenkuru"},
        {"relative/data", "/home/p", "/home/p/.local/share/kalvenkuru"},  // only absolute paths count
        {nullptr, nullptr, ""},
        {nullptr, "home/p", ""},
    };
    for (const Row& row : rows) {
        SCOPED_TRACE(std::string(row.xdg_data_home ? row.xdg_data_home : "(unset)") + ", " +
                     (row.home ? row.home : "(unset)"));
        EXPECT_EQ(user_save_folder_from(row.xdg_data_home, row.home), row.folder);
    }
}

class SaveFolderFiles : public ::testing::Test {
protected:
    // The process id keeps test processes running at once out of each other's tree. The old
    // current folder is noted before the switch, since TearDown has to return there.
    void SetUp() override {
        root_ = std::filesystem::temp_directory_path() / ("kalvenkuru-save-folder-" + std::to_string(::getpid()));
        std::filesystem::create_directories(root_ / "saves");
        std::filesystem::create_directories(root_ / "sub");
        previous_ = std::filesystem::current_path();
        std::filesystem::current_path(root_);
    }
    // The process leaves the tree before deleting it, so later tests in this process don't start
    // in a folder that no longer exists.
    void TearDown() override {
        std::filesystem::current_path(previous_);
        std::filesystem::remove_all(root_);
    }
    std::filesystem::path root_, previous_;
};

TEST_F(SaveFolderFiles, BareNamesGoToTheSaveFolderAndOthersWhereTheySay) {
    PosixFiles files("/nowhere", "saves");
    const BytesAt write{0, {7, 0, 0, 0}};
    // A false result means success here: the file checks below expect the write to have happened.
    ASSERT_FALSE(files.update("peli", 4, {&write, 1}));
    ASSERT_FALSE(files.update("sub/toinen", 4, {&write, 1}));
    EXPECT_TRUE(std::filesystem::exists(root_ / "saves" / "peli"));
    EXPECT_FALSE(std::filesystem::exists(root_ / "peli"));
    EXPECT_TRUE(std::filesystem::exists(root_ / "sub" / "toinen"));
    std::vector<std::uint8_t> bytes;
    // The same bare name must lead back to the saved file, although no peli exists in the current
    // folder.
    EXPECT_FALSE(files.read("peli", 16, bytes));
    EXPECT_EQ(bytes, (std::vector<std::uint8_t>{7, 0, 0, 0}));
    EXPECT_TRUE(files.is_file("peli"));
}

TEST_F(SaveFolderFiles, PicturesAreStillLookedForInTheCurrentFolder) {
    std::ofstream(root_ / "vansu.pal") << "0\n";
    PosixFiles files("/nowhere", "saves");
    const std::vector<std::string> folders = files.data_folders();
    ASSERT_FALSE(folders.empty());
    // The name is joined to its folder because a bare one would be resolved in saves, where this
    // picture is not.
    EXPECT_TRUE(files.is_file(folders.front() + "/vansu.pal"));
    EXPECT_EQ(PosixFiles("/nowhere").data_folders().front(), "");  // without one, as always
}

}  // namespace
}  // namespace kalvenkuru
