// Linked into a Windows program to end it once its first top-level window and
// all its controls have painted: closing that window is the program's own
// normal way out. The time from the process's creation to then goes to
// standard output as "first-paint-ms MILLISECONDS".
#include <windows.h>

#include <cstdio>

namespace {

HHOOK hook;
UINT painted;
bool shown;
bool done;

double millisecondsSinceCreation() {
    FILETIME created;
    FILETIME ignored;
    FILETIME now;
    GetProcessTimes(GetCurrentProcess(), &created, &ignored, &ignored, &ignored);
    GetSystemTimePreciseAsFileTime(&now);
    const auto ticks = [](FILETIME time) {
        return (static_cast<unsigned long long>(time.dwHighDateTime) << 32) | time.dwLowDateTime;
    };
    return static_cast<double>(ticks(now) - ticks(created)) / 10000.0;
}

// Sees each message the thread takes from its queue. From the first paint of
// a top-level window on, each paint posts a marker; paints come only once
// nothing else is queued, so when a marker is taken with no paint due, every
// window has painted.
LRESULT CALLBACK taken(int code, WPARAM removal, LPARAM data) {
    const MSG *message = reinterpret_cast<const MSG *>(data);
    if (code == HC_ACTION && removal == PM_REMOVE && !done) {
        const HWND root = message->hwnd ? GetAncestor(message->hwnd, GA_ROOT) : nullptr;
        if (message->message == WM_PAINT && root && IsWindowVisible(root)) {
            shown = shown || root == message->hwnd;
            if (shown)
                PostMessageW(root, painted, 0, 0);
        } else if (message->message == painted && !(GetQueueStatus(QS_PAINT) & QS_PAINT)) {
            done = true;
            std::printf("first-paint-ms %.3f\n", millisecondsSinceCreation());
            std::fflush(stdout);
            PostMessageW(message->hwnd, WM_CLOSE, 0, 0);
        }
    }
    return CallNextHookEx(hook, code, removal, data);
}

const bool installed = [] {
    painted = RegisterWindowMessageW(L"rose-bed first paint");
    hook = SetWindowsHookExW(WH_GETMESSAGE, taken, nullptr, GetCurrentThreadId());
    return hook != nullptr;
}();

} // namespace
