// Requests from outside to stop the game: Ctrl+C and Ctrl+Break in the
// console, the console window closed, the player logging off and Windows
// shutting down. Each ends the game as the end of input does, and the game
// keeps its automatic save: Windows ends the program once it has been told
// of a closed console or an ending session, so the one who told it waits a
// few seconds until the game says it has ended.
#pragma once

#include <functional>

namespace kalvenkuru {

class StopRequests {
public:
    // Takes the requests while it lives; `on_stop` is called once, on the
    // thread that heard the first. One instance at a time: a second while
    // the first lives throws std::logic_error.
    explicit StopRequests(std::function<void()> on_stop = {});
    // Says that the game has ended, then lets the requests go.
    ~StopRequests();
    StopRequests(const StopRequests&) = delete;
    StopRequests& operator=(const StopRequests&) = delete;

    // The first request that came (its CTRL_*_EVENT number plus one), or 0.
    int stop_request() const;

    // The exit status of a program ended by a stop request, as Windows gives
    // one ended by Ctrl+C (STATUS_CONTROL_C_EXIT).
    static constexpr int EXIT_STATUS = static_cast<int>(0xC000013AU);
};

}  // namespace kalvenkuru
