// Files on disk as a hostile world offers them: special files, huge sparse
// files, links of both kinds, folders and files of other users, and a game
// killed in the middle of a save.
#include "services/posix/posix_files.hpp"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

#include "game/console/console.hpp"
#include "game/engine/game.hpp"
#include "game/locations/fifth_floor/fifth_floor.hpp"
#include "game/play/location_table.hpp"
#include "game/state/save_file.hpp"
#include "services/posix/file_update.hpp"
#include "support/headless_device.hpp"
#include "support/in_a_child.hpp"
#include "support/temp_dir.hpp"

namespace kalvenkuru::testing {
namespace {

namespace fs = std::filesystem;

// The whole file as raw bytes. One that cannot be opened gives an empty string, the same as an
// empty file.
std::string contents(const std::string& name) {
    std::ifstream in(name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Sorted because a directory is listed in no particular order; lists compared with the result must
// be sorted too.
std::vector<std::string> entries(const fs::path& folder) {
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

class PosixFilesTest : public ::testing::Test {
protected:
    // Bare names such as "peli" land in this directory, which is why the tests can compare its
    // entries with the names they saved.
    TempDir dir;
    PosixFiles files{""};
    GameState state;

    // Saves with the mirror slot set to `mirror`; the save's error words, or "".
    std::string save(const std::string& name, float mirror = 1) {
        // The state is shared by all saves of one test, so two saves differ in the mirror slot
        // alone.
        state.has_mirror = mirror;
        return write_save_file(files, name, state).value_or("");
    }
    float loaded_mirror(const std::string& name) {
        GameState loaded;
        // A failed load is reported without ending the test, and the value returned is then
        // whatever loaded holds.
        EXPECT_EQ(read_save_file(files, name, loaded), std::nullopt) << name;
        return loaded.has_mirror;
    }
};

// Loading a name that is no regular file never waits for it: the console's
// words, a key, and the game goes on at its hub as it was.
TEST_F(PosixFilesTest, LoadingASpecialFileIsRefusedAtOnce) {
    // Opening a pipe for reading normally waits until someone writes to it, and nobody does here.
    ASSERT_EQ(::mkfifo("putki", 0666), 0);
    fs::create_directory("kansio");
    const int sock = ::socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // sun_path is a short fixed array, so the socket gets a bare name rather than the full path of
    // the test's directory.
    std::snprintf(address.sun_path, sizeof address.sun_path, "pistoke");
    ASSERT_EQ(::bind(sock, reinterpret_cast<sockaddr*>(&address), sizeof address), 0);
    for (const char* name : {"putki", "kansio", "pistoke", "/dev/null", "/dev/zero"}) {
        HeadlessDevice device;
        Console console(device);
        Game game{console, files, {}, [] { return 0.0; }, find_location};
        // Marks that a refused load must leave as they are; they are checked again after the hub
        // returns.
        game.state.has_nail = 1;
        game.state.floor = 5;
        // The keys lead through the menus to the question for a name. The final z answers the wait
        // after the error, and the poll below finds no key left only if it was taken.
        device.type("9\r2\r").type(name).type("\r").type("z");
        const auto start = std::chrono::steady_clock::now();
        EXPECT_EQ(FifthFloorHub(game), Location::FifthFloorHub) << name;
        EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(2)) << name;
        EXPECT_EQ(screen_row(device.last_screen(), 4), "Path/File access error") << name;
        EXPECT_EQ(game.state.has_nail, 1) << name;
        EXPECT_EQ(game.state.floor, 5) << name;
        EXPECT_EQ(console.poll_key(), "") << "the key after the error was not taken: " << name;
    }
    ::close(sock);
}

TEST_F(PosixFilesTest, SavingOverAHugeSparseFileKeepsItSparseInLittleMemory) {
    constexpr off_t GIGABYTE = off_t{1} << 30;
    {
        const int fd = ::open("valtava", O_CREAT | O_WRONLY, 0644);
        ASSERT_GE(fd, 0);
        // Writing five bytes at the very end leaves a hole before them: the size is a full
        // gigabyte while hardly any blocks are used.
        ASSERT_EQ(::pwrite(fd, "loppu", 5, GIGABYTE - 5), 5);
        ::close(fd);
    }
    // ru_maxrss is the highest memory use so far, in kB, and never falls, so the difference is
    // what the save added to the peak. Holding the whole file would add about 1048576, far over
    // the 32768 allowed.
    rusage before{};
    ::getrusage(RUSAGE_SELF, &before);
    const auto start = std::chrono::steady_clock::now();
    ASSERT_EQ(save("valtava"), "");
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    rusage after{};
    ::getrusage(RUSAGE_SELF, &after);
    struct stat info {};
    ASSERT_EQ(::stat("valtava", &info), 0);
    EXPECT_EQ(info.st_size, GIGABYTE);
    // st_blocks counts units of 512 bytes, so less than 1 MiB may really be stored. Copying the
    // file with its holes written out would take the full gigabyte.
    EXPECT_LT(info.st_blocks * 512, 1 << 20) << "the holes were filled";
    EXPECT_LT(after.ru_maxrss - before.ru_maxrss, 32 * 1024) << "kB more at the peak";
    EXPECT_EQ(loaded_mirror("valtava"), 1);
    char tail[5];
    std::ifstream in("valtava", std::ios::binary);
    in.seekg(GIGABYTE - 5);
    in.read(tail, 5);
    // The save replaces only the start of a longer file; what follows it has to survive.
    EXPECT_EQ(std::string(tail, 5), "loppu");
    std::printf("saving over a 1 GB sparse file: %.3f s, peak memory +%ld kB\n", seconds,
                after.ru_maxrss - before.ru_maxrss);
}

TEST_F(PosixFilesTest, SaveThroughADanglingLinkCreatesItsTarget) {
    fs::create_directory("kohde");
    fs::create_symlink("kohde/peli", "linkki");
    fs::create_symlink("linkki", "toinen");  // a link to a link
    ASSERT_EQ(save("toinen"), "");
    EXPECT_TRUE(fs::is_symlink("linkki"));
    EXPECT_TRUE(fs::is_symlink("toinen"));
    // The name saved to leads through both links, so the file has to appear at the end of the
    // chain, with the links still in place.
    EXPECT_EQ(fs::file_size("kohde/peli"), std::uintmax_t{SAVE_FILE_MINIMUM});
    EXPECT_EQ(loaded_mirror("toinen"), 1);
    fs::create_symlink("itse", "itse");
    EXPECT_NE(save("itse"), "");  // a loop of links is an error, not a hang
}

TEST_F(PosixFilesTest, SaveOverAHardLinkedFileWritesBothNames) {
    ASSERT_EQ(save("peli", 0), "");
    fs::create_hard_link("peli", "varmuus");
    ASSERT_EQ(save("peli", 1), "");
    // The new contents must show under the other name as well, so the save has to write into the
    // same file. A new file put in its place would leave "varmuus" with the old save.
    EXPECT_EQ(loaded_mirror("varmuus"), 1);
    EXPECT_EQ(fs::hard_link_count("peli"), 2u);
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{"peli", "varmuus"}));
}

TEST_F(PosixFilesTest, AWritableFileInAFolderThatIsNotIsSavedInPlace) {
    fs::create_directory("lukittu");
    ASSERT_EQ(save("lukittu/peli", 0), "");
    ::chmod("lukittu/peli", 0666);
    ::chmod(dir.path().c_str(), 0755);
    ::chmod("lukittu", 0555);
    const fs::path folder = dir.path() / "lukittu";
    // In a folder with mode 0555 an ordinary user can neither create a temporary file nor rename
    // one into place. Only writing into the file itself is left, which its own mode 0666 allows.
    as_ordinary_user([&] {
        PosixFiles player{""};
        GameState saved;
        saved.has_mirror = 1;
        return write_save_file(player, (folder / "peli").string(), saved) == std::nullopt;
    });
    EXPECT_EQ(loaded_mirror("lukittu/peli"), 1);
    EXPECT_EQ(entries(folder), std::vector<std::string>{"peli"});
}

TEST_F(PosixFilesTest, SaveOverAnotherUsersFileKeepsItsOwner) {
    ASSERT_EQ(save("yhteinen", 0), "");
    ::chmod("yhteinen", 0666);
    ::chmod(dir.path().c_str(), 0777);
    // Only root may give a file away. Run by anyone else, the test still checks that owner, group
    // and mode stay as they were.
    if (::geteuid() == 0) {
        ASSERT_EQ(::chown("yhteinen", 4321, 4321), 0);
    }
    struct stat before {};
    ::stat("yhteinen", &before);
    // The folder is open to all, so the player could put a new file in place of the old one. That
    // file would belong to the player, which the comparison of owners below would show.
    const fs::path name = dir.path() / "yhteinen";
    as_ordinary_user([&] {
        PosixFiles player{""};
        GameState saved;
        saved.has_mirror = 1;
        return write_save_file(player, name.string(), saved) == std::nullopt;
    });
    struct stat after {};
    ::stat("yhteinen", &after);
    EXPECT_EQ(after.st_uid, before.st_uid);
    EXPECT_EQ(after.st_gid, before.st_gid);
    EXPECT_EQ(after.st_mode, before.st_mode);
    EXPECT_EQ(loaded_mirror("yhteinen"), 1);
}

TEST_F(PosixFilesTest, TemporariesOfKilledGamesAreRemovedByTheNextSave) {
    // A child that ends at once gives a process number that no longer runs. It has to be waited
    // for, as an ended child still counts as a process until then. _exit leaves without running
    // the test program's own cleanup.
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string stale = std::string(TEMPORARY_PREFIX) + std::to_string(dead) + "-abcdef";
    // The parent of the test is sure to be running, so its number stands for a living game.
    const std::string live = std::string(TEMPORARY_PREFIX) + std::to_string(::getppid()) + "-abcdef";
    std::ofstream(stale) << "x";
    std::ofstream(live) << "x";  // another game, saving now: left alone
    ASSERT_EQ(save("peli"), "");
    // The order is that of entries(), so this relies on the temporary prefix sorting before
    // "peli".
    EXPECT_EQ(entries(dir.path()), (std::vector<std::string>{live, "peli"}));
}

TEST_F(PosixFilesTest, APlayersFileThatOnlyLooksLikeATemporaryIsLeftAlone) {
    pid_t dead = ::fork();
    if (dead == 0) ::_exit(0);
    ::waitpid(dead, nullptr, 0);
    const std::string prefix(TEMPORARY_PREFIX), pid = std::to_string(dead);
    // Each name misses the pattern of prefix, process number, dash and ending in some way: no
    // number, no ending, an ending with a dot or of seven letters, a number with a leading zero.
    // The process is dead, so a living owner cannot be what spares them.
    const std::vector<std::string> players = {prefix + "mine",
                                              prefix,
                                              prefix + pid,
                                              prefix + pid + "-",
                                              prefix + pid + "-oma.txt",
                                              prefix + pid + "-abcdefg",
                                              prefix + "0" + pid + "-abcdef"};
    for (const std::string& name : players) std::ofstream(name) << "x";
    std::ofstream(prefix + pid + "-7") << "x";  // an unnamed file a killed game had named: removed
    ASSERT_EQ(save("peli"), "");
    std::vector<std::string> kept = players;
    kept.push_back("peli");
    std::sort(kept.begin(), kept.end());
    EXPECT_EQ(entries(dir.path()), kept);
}

// A game killed at any moment of a save leaves the whole old save or the whole
// new one, and no other file.
TEST_F(PosixFilesTest, KilledSavesLeaveTheOldOrTheNewFileAndNothingElse) {
    ASSERT_EQ(save("a", 0), "");
    ASSERT_EQ(save("b", 1), "");
    // Apart from the mirror slot both come from a default state, as the child's saves do, so a
    // whole save must match one of them byte for byte.
    const std::string old_save = contents("a"), new_save = contents("b");
    fs::remove("b");
    // A fixed seed repeats the same delays in every run, though where in a save each kill lands
    // still depends on the system.
    std::mt19937 random(13);
    constexpr int KILLS = 300;
    int old_seen = 0, new_seen = 0, left_for_the_next_save = 0;
    for (int kill = 0; kill < KILLS; ++kill) {
        const pid_t saver = ::fork();
        // The child never leaves this loop by itself and so never runs the rest of the test; only
        // the kill ends it.
        if (saver == 0) {
            PosixFiles own{""};
            GameState saving;
            for (int i = 0;; ++i) {
                // Starts with 1 and alternates, so successive saves differ and a mixture of two
                // would match neither copy.
                saving.has_mirror = static_cast<float>(i % 2 == 0);
                (void)write_save_file(own, "a", saving);
            }
        }
        ::usleep(std::uniform_int_distribution<useconds_t>(0, 3000)(random));
        ::kill(saver, SIGKILL);
        ::waitpid(saver, nullptr, 0);
        // Read only after the child has been waited for, when nothing can still be writing.
        const std::string now = contents("a");
        ASSERT_TRUE(now == old_save || now == new_save) << "torn save after kill " << kill;
        (now == old_save ? old_seen : new_seen)++;
        // Killed between naming the new copy and putting it in place, a game
        // leaves that copy, of its own pattern, for the next save to remove.
        for (const std::string& name : entries(dir.path())) {
            if (name == "a") continue;
            ASSERT_TRUE(name.starts_with(TEMPORARY_PREFIX)) << name << " after kill " << kill;
            // A copy that outlives several rounds is counted in each of them. The number is only
            // printed, not checked.
            ++left_for_the_next_save;
        }
    }
    // One undisturbed save must clear whatever the last kill left.
    ASSERT_EQ(save("a"), "");
    EXPECT_EQ(entries(dir.path()), std::vector<std::string>{"a"});
    std::printf("%d kills: %d old saves, %d new saves, %d copies left for the next save\n", KILLS, old_seen, new_seen,
                left_for_the_next_save);
}

}  // namespace
}  // namespace kalvenkuru::testing
