#include "services/windows/stop_requests.hpp"

#include <windows.h>

#include <atomic>
#include <stdexcept>
#include <utility>

namespace kalvenkuru {
namespace {

// Windows gives a closed console 5 seconds, and an ending session about as
// much, before it ends the program; the game ends in far less.
constexpr DWORD GAME_END_WAIT_MS = 4000;

constexpr int LET_GO = -1;  // the requests are no longer taken

std::atomic<bool> taken{false};
SRWLOCK request_lock = SRWLOCK_INIT;
int first_request = 0;
std::function<void()> on_stop_call;
HANDLE game_ended = nullptr;  // a manual-reset event, set when the game has ended

void request(DWORD type) {
    AcquireSRWLockExclusive(&request_lock);
    if (first_request == 0) {
        first_request = static_cast<int>(type) + 1;
        if (on_stop_call) on_stop_call();
    }
    ReleaseSRWLockExclusive(&request_lock);
}

BOOL WINAPI on_console_event(DWORD type) {
    switch (type) {
        case CTRL_C_EVENT:
        case CTRL_BREAK_EVENT:
            request(type);
            return TRUE;
        case CTRL_CLOSE_EVENT:
        case CTRL_LOGOFF_EVENT:
        case CTRL_SHUTDOWN_EVENT:
            request(type);
            // Windows ends the program when this returns.
            WaitForSingleObject(game_ended, GAME_END_WAIT_MS);
            return TRUE;
        default:
            return FALSE;
    }
}

// A program with windows hears of an ending session as a window message, not
// as a console event: a hidden window of its own on a thread of its own
// listens for it, so that it can wait there while the game ends.
LRESULT CALLBACK on_session_message(HWND window, UINT message, WPARAM wparam, LPARAM lparam) {
    switch (message) {
        case WM_QUERYENDSESSION:
            return TRUE;
        case WM_ENDSESSION:
            if (wparam) {
                request((lparam & ENDSESSION_LOGOFF) ? CTRL_LOGOFF_EVENT : CTRL_SHUTDOWN_EVENT);
                WaitForSingleObject(game_ended, GAME_END_WAIT_MS);
            }
            return 0;
        case WM_CLOSE:
            DestroyWindow(window);
            return 0;
        case WM_DESTROY:
            PostQuitMessage(0);
            return 0;
        default:
            return DefWindowProcW(window, message, wparam, lparam);
    }
}

constexpr const wchar_t* SESSION_CLASS = L"KalvenkuruSessionEnd";
HWND session_window = nullptr;
HANDLE session_thread = nullptr;
HANDLE session_ready = nullptr;

DWORD WINAPI listen_for_session_end(void*) {
    WNDCLASSW window_class{};
    window_class.lpfnWndProc = on_session_message;
    window_class.hInstance = GetModuleHandleW(nullptr);
    window_class.lpszClassName = SESSION_CLASS;
    RegisterClassW(&window_class);
    // A top-level window, never shown: a message-only one hears no session's end.
    session_window = CreateWindowExW(0, SESSION_CLASS, L"", WS_OVERLAPPED, 0, 0, 0, 0, nullptr, nullptr,
                                     window_class.hInstance, nullptr);
    SetEvent(session_ready);
    if (session_window == nullptr) return 0;
    MSG message;
    while (GetMessageW(&message, nullptr, 0, 0) > 0) DispatchMessageW(&message);
    return 0;
}

}  // namespace

StopRequests::StopRequests(std::function<void()> on_stop) {
    if (taken.exchange(true)) throw std::logic_error("the stop requests are already taken by another StopRequests");
    AcquireSRWLockExclusive(&request_lock);
    first_request = 0;
    on_stop_call = std::move(on_stop);
    ReleaseSRWLockExclusive(&request_lock);
    // Made once: a console event's handler may still be waiting on it as
    // the program ends.
    if (game_ended == nullptr) game_ended = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    ResetEvent(game_ended);
    SetConsoleCtrlHandler(on_console_event, TRUE);
    session_ready = CreateEventW(nullptr, TRUE, FALSE, nullptr);
    session_thread = CreateThread(nullptr, 0, listen_for_session_end, nullptr, 0, nullptr);
    if (session_thread != nullptr) WaitForSingleObject(session_ready, INFINITE);
}

StopRequests::~StopRequests() {
    SetEvent(game_ended);
    if (session_thread != nullptr) {
        if (session_window != nullptr) PostMessageW(session_window, WM_CLOSE, 0, 0);
        WaitForSingleObject(session_thread, 1000);
        CloseHandle(session_thread);
        session_thread = nullptr;
        session_window = nullptr;
    }
    CloseHandle(session_ready);
    SetConsoleCtrlHandler(on_console_event, FALSE);
    AcquireSRWLockExclusive(&request_lock);
    if (first_request == 0) first_request = LET_GO;
    on_stop_call = nullptr;
    ReleaseSRWLockExclusive(&request_lock);
    taken = false;
}

int StopRequests::stop_request() const {
    AcquireSRWLockShared(&request_lock);
    const int request = first_request;
    ReleaseSRWLockShared(&request_lock);
    return request == LET_GO ? 0 : request;
}

}  // namespace kalvenkuru
