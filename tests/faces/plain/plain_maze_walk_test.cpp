// The maze walked by a player who only hears the plain face: after each step
// it is told which ways are open, and from that alone it finds its way from
// the entrance to what lies below the maze ("Samoin." when the ways are
// the same as at the step before). The walker knows nothing of the
// maze but what it was told and where its own steps have taken it.
#include <gtest/gtest.h>
#include <poll.h>
#include <unistd.h>

#include <map>
#include <optional>
#include <set>
#include <stdexcept>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "faces/plain/plain_device.hpp"
#include "game/engine/game.hpp"
#include "game/play/location_table.hpp"
#include "support/memory_files.hpp"

namespace kalvenkuru::testing {
namespace {

struct Way {
    const char* word;  // as the face tells it
    const char* key;   // as the player types it
    int row;
    int column;
};
// Tried in this order at every crossing.
const Way WAYS[] = {{"alas", "d", 1, 0}, {"oikealle", "r", 0, 1}, {"vasemmalle", "l", 0, -1}, {"ylös", "u", -1, 0}};

const Way& opposite(const Way& way) {
    for (const Way& other : WAYS) {
        if (other.row == -way.row && other.column == -way.column) return other;
    }
    return way;
}

// The game's side: the maze on the plain device over two pipes.
class MazeOverPipes {
public:
    MazeOverPipes() {
        if (pipe(to_game_) != 0 || pipe(from_game_) != 0) throw std::runtime_error("no pipe");
        game_ = std::thread([this] {
            {
                PlainDevice device(to_game_[0], from_game_[1], {});
                Console console(device);
                MemoryFiles files;
                Game game{console, files, {}, [] { return 0.5; }, find_location};
                try {
                    reached_ = find_location(Location::TunnelMaze)(game);
                } catch (const ProgramEnd&) {
                    reached_ = Location::End;
                }
                device.finish({}, false);
            }
            close(from_game_[1]);
        });
    }
    ~MazeOverPipes() {
        if (to_game_[1] >= 0) close(to_game_[1]);
        if (game_.joinable()) game_.join();
        close(from_game_[0]);
        close(to_game_[0]);
    }

    // The next line told, without its end; nothing once the game is over,
    // or when it has told nothing for seconds (it waits for what it was not told).
    std::optional<std::string> told() {
        for (;;) {
            if (const std::size_t end = buffer_.find('\n'); end != std::string::npos) {
                std::string line = buffer_.substr(0, end);
                buffer_.erase(0, end + 1);
                return line;
            }
            pollfd ready{from_game_[0], POLLIN, 0};
            if (::poll(&ready, 1, 5000) <= 0) {
                ADD_FAILURE() << "the game told nothing more; the last words were: " << buffer_;
                return std::nullopt;
            }
            char chunk[4096];
            const ssize_t got = ::read(from_game_[0], chunk, sizeof chunk);
            if (got <= 0) return std::nullopt;
            buffer_.append(chunk, static_cast<std::size_t>(got));
        }
    }
    void type(const std::string& line) {
        const std::string text = line + "\n";
        ASSERT_EQ(::write(to_game_[1], text.data(), text.size()), static_cast<ssize_t>(text.size()));
    }
    Location reached() {
        close(to_game_[1]);
        to_game_[1] = -1;
        game_.join();
        return reached_;
    }

private:
    int to_game_[2];
    int from_game_[2];
    std::string buffer_;
    std::thread game_;
    Location reached_ = Location::End;
};

// The open ways of "Vapaana: ylös, alas.".
std::set<std::string> open_ways(const std::string& words) {
    std::set<std::string> ways;
    for (const Way& way : WAYS) {
        if (words.find(way.word) != std::string::npos) ways.insert(way.word);
    }
    return ways;
}

TEST(PlainMazeWalk, FromTheEntranceToBelowTheMazeByTheWordsAlone) {
    MazeOverPipes maze;
    using Cell = std::pair<int, int>;
    Cell at{0, 0};
    std::set<Cell> visited{at};
    std::vector<const Way*> taken;  // the way back is these, undone
    int steps = 0;
    bool walls_heard = false;
    std::set<std::string> open;  // the ways told open where the walker stands
    for (std::optional<std::string> line; (line = maze.told());) {
        if (*line == "Seinä.") walls_heard = true;
        if (line->starts_with("Vapaana: ")) {
            open = open_ways(*line);
        } else if (*line != "Samoin.") {
            continue;
        }
        const Way* next = nullptr;
        for (const Way& way : WAYS) {
            if (open.contains(way.word) && !visited.contains({at.first + way.row, at.second + way.column})) {
                next = &way;
                break;
            }
        }
        if (next) {
            taken.push_back(next);
        } else {
            ASSERT_FALSE(taken.empty()) << "every way was tried and none led out";
            next = &opposite(*taken.back());
            taken.pop_back();
        }
        at = {at.first + next->row, at.second + next->column};
        visited.insert(at);
        ++steps;
        maze.type(next->key);
    }
    EXPECT_EQ(maze.reached(), Location::DragonEncounter) << "after " << steps << " steps";
    EXPECT_FALSE(walls_heard) << "a way told open was a wall";
    EXPECT_GE(steps, 172) << "no way out is shorter";
}

}  // namespace
}  // namespace kalvenkuru::testing
