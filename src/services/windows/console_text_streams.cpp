// Standard input and output on Windows. A console is read and written in
// UTF-16 (ReadConsoleW, WriteConsoleW), so ä and ö typed and shown are the
// game's UTF-8 whatever the console's code page; a pipe or a file carries the
// UTF-8 bytes as they are. Input is read on a thread of its own, since a
// pipe cannot be waited on beside a stop request; the game waits on a
// condition that either wakes.
#include <io.h>
#include <windows.h>

#include <algorithm>
#include <cerrno>
#include <memory>
#include <string>

#include "pc/text_streams.hpp"
#include "pc/time_of_day.hpp"
#include "services/windows/stop_requests.hpp"
#include "services/windows/wide_text.hpp"

namespace kalvenkuru {
namespace {

bool is_console(HANDLE handle) {
    DWORD mode = 0;
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetConsoleMode(handle, &mode);
}

constexpr wchar_t CTRL_Z = 0x1A;

// What the reading thread and the game share. It outlives the streams when
// the thread is still held in a read as the game ends.
struct Input {
    HANDLE handle = INVALID_HANDLE_VALUE;
    bool console = false;
    SRWLOCK lock = SRWLOCK_INIT;
    CONDITION_VARIABLE changed = CONDITION_VARIABLE_INIT;
    std::string bytes;  // read and not yet taken
    bool ended = false;
    bool stopped = false;
    bool reading = false;  // the thread has been started
    bool done = false;     // the thread has finished
};

void add(Input& input, const std::string& bytes, bool ended) {
    AcquireSRWLockExclusive(&input.lock);
    input.bytes += bytes;
    input.ended = input.ended || ended;
    ReleaseSRWLockExclusive(&input.lock);
    WakeAllConditionVariable(&input.changed);
}

// One read of the console: a line as the player typed it. Ctrl+Z at the
// start of a line is the end of input, as everywhere on Windows.
bool read_console(Input& input, wchar_t& high_surrogate) {
    wchar_t text[1024];
    DWORD got = 0;
    if (!ReadConsoleW(input.handle, text, 1024, &got, nullptr)) return GetLastError() == ERROR_OPERATION_ABORTED;
    std::wstring wide;
    if (high_surrogate != 0) wide += high_surrogate;
    wide.append(text, got);
    high_surrogate = 0;
    if (!wide.empty() && wide.back() >= 0xD800 && wide.back() <= 0xDBFF) {
        high_surrogate = wide.back();  // its other half comes with the next read
        wide.pop_back();
    }
    if (!wide.empty() && wide.front() == CTRL_Z) {
        add(input, "", true);
        return false;
    }
    // Ctrl+C gives a read of nothing; the stop request tells the rest.
    if (!wide.empty()) add(input, utf8_of(wide), false);
    return true;
}

bool read_file(Input& input) {
    char bytes[4096];
    DWORD got = 0;
    // A pipe whose writer has gone (ERROR_BROKEN_PIPE) has ended like a file.
    if (!ReadFile(input.handle, bytes, sizeof bytes, &got, nullptr) || got == 0) {
        add(input, "", true);
        return false;
    }
    add(input, std::string(bytes, got), false);
    return true;
}

DWORD WINAPI read_input(void* shared) {
    Input& input = *static_cast<Input*>(shared);
    wchar_t high_surrogate = 0;
    for (;;) {
        AcquireSRWLockShared(&input.lock);
        const bool stopped = input.stopped;
        ReleaseSRWLockShared(&input.lock);
        if (stopped || !(input.console ? read_console(input, high_surrogate) : read_file(input))) break;
    }
    AcquireSRWLockExclusive(&input.lock);
    input.done = true;
    ReleaseSRWLockExclusive(&input.lock);
    return 0;
}

class ConsoleTextStreams : public TextStreams {
public:
    ConsoleTextStreams(int input, int output)
        : input_(new Input), output_(reinterpret_cast<HANDLE>(_get_osfhandle(output))) {
        stops_ = std::make_unique<StopRequests>([this] { stop(); });
        input_->handle = reinterpret_cast<HANDLE>(_get_osfhandle(input));
        input_->console = is_console(input_->handle);
        output_console_ = is_console(output_);
    }

    ~ConsoleTextStreams() override {
        stops_.reset();  // first: nothing more calls stop()
        stop();
        bool done = true;
        if (thread_ != nullptr) {
            // A read that is held waiting for the player is cancelled.
            CancelSynchronousIo(thread_);
            done = WaitForSingleObject(thread_, 200) == WAIT_OBJECT_0;
            CloseHandle(thread_);
        }
        // A read that cannot be cancelled keeps its thread, and what it
        // shares, until the program ends.
        if (done) delete input_;
    }

    bool wait_for_input() override {
        start_reading();
        AcquireSRWLockExclusive(&input_->lock);
        while (input_->bytes.empty() && !input_->ended && stops_->stop_request() == 0)
            SleepConditionVariableSRW(&input_->changed, &input_->lock, INFINITE, 0);
        const bool stopped = stops_->stop_request() != 0;
        ReleaseSRWLockExclusive(&input_->lock);
        return !stopped;
    }

    bool input_ready() override {
        start_reading();
        AcquireSRWLockShared(&input_->lock);
        const bool ready = !input_->bytes.empty();
        ReleaseSRWLockShared(&input_->lock);
        return ready;
    }

    std::optional<std::size_t> read(char* bytes, std::size_t count) override {
        AcquireSRWLockExclusive(&input_->lock);
        const std::size_t taken = std::min(count, input_->bytes.size());
        std::copy_n(input_->bytes.begin(), taken, bytes);
        input_->bytes.erase(0, taken);
        const bool ended = input_->ended;
        ReleaseSRWLockExclusive(&input_->lock);
        if (taken == 0 && !ended) return std::nullopt;
        return taken;
    }

    int write(std::string_view bytes) override {
        if (reader_gone_) return 0;
        if (output_console_) {
            const std::optional<std::wstring> wide = wide_of(bytes);
            const std::wstring text = wide ? *wide : std::wstring(bytes.begin(), bytes.end());
            for (std::size_t done = 0; done < text.size();) {
                DWORD wrote = 0;
                const DWORD count = static_cast<DWORD>(std::min<std::size_t>(text.size() - done, 8192));
                if (!WriteConsoleW(output_, text.data() + done, count, &wrote, nullptr) || wrote == 0) return EIO;
                done += wrote;
            }
            return 0;
        }
        for (std::size_t done = 0; done < bytes.size();) {
            DWORD wrote = 0;
            const DWORD count = static_cast<DWORD>(std::min<std::size_t>(bytes.size() - done, 1 << 16));
            if (!WriteFile(output_, bytes.data() + done, count, &wrote, nullptr) || wrote == 0) {
                const DWORD error = GetLastError();
                // The reader has gone (a closed pipe): the game ends as at the end of input.
                if (error == ERROR_NO_DATA || error == ERROR_BROKEN_PIPE) {
                    reader_gone_ = true;
                    return 0;
                }
                return error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? ENOSPC : EIO;
            }
            done += wrote;
        }
        return 0;
    }

    void sleep(double seconds) override {
        if (!(seconds > 0)) return;
        const double until = monotonic_seconds() + seconds;
        AcquireSRWLockExclusive(&input_->lock);
        while (stops_->stop_request() == 0) {
            const double left = until - monotonic_seconds();
            if (!(left > 0)) break;
            SleepConditionVariableSRW(&input_->changed, &input_->lock, static_cast<DWORD>(left * 1000) + 1, 0);
        }
        ReleaseSRWLockExclusive(&input_->lock);
    }

    int stop_request() const override { return stops_->stop_request(); }
    // Known when a write finds it: a pipe's reader leaving does not wake a wait.
    bool reader_gone() const override { return reader_gone_; }

private:
    // Started at the first wait for input, so that a game that never reads
    // never takes the console's input.
    void start_reading() {
        if (input_->reading) return;
        input_->reading = true;
        thread_ = CreateThread(nullptr, 0, read_input, input_, 0, nullptr);
        if (thread_ == nullptr) add(*input_, "", true);
    }

    void stop() {
        AcquireSRWLockExclusive(&input_->lock);
        input_->stopped = true;
        ReleaseSRWLockExclusive(&input_->lock);
        WakeAllConditionVariable(&input_->changed);
    }

    Input* input_;
    HANDLE output_;
    bool output_console_ = false;
    bool reader_gone_ = false;
    HANDLE thread_ = nullptr;
    std::unique_ptr<StopRequests> stops_;
};

}  // namespace

std::unique_ptr<TextStreams> open_text_streams(int input, int output) {
    if (is_console(GetStdHandle(STD_OUTPUT_HANDLE))) SetConsoleOutputCP(CP_UTF8);
    return std::make_unique<ConsoleTextStreams>(input, output);
}

}  // namespace kalvenkuru
