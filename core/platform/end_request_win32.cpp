#include "core/platform/platform.h"

#include <windows.h>

namespace rose::platform {
namespace {

// Deliberately never freed: the system's handler thread may need it until the very end.
std::function<void()> *gBeforeEnd = nullptr;
LONG gRequested = 0;

// Runs on a thread the system starts for the event; a windowed program
// without a console gets none of these.
BOOL WINAPI onConsoleEvent(DWORD event) {
    switch (event) {
    case CTRL_C_EVENT:
    case CTRL_BREAK_EVENT:
    case CTRL_CLOSE_EVENT:
    case CTRL_LOGOFF_EVENT:
    case CTRL_SHUTDOWN_EVENT:
        break;
    default:
        return FALSE;
    }
    // A second event meanwhile goes straight on to the system's handler.
    if (InterlockedExchange(&gRequested, 1) == 0) {
        try {
            (*gBeforeEnd)();
        } catch (...) {
            // The process ends as asked, whatever went wrong on the way.
        }
    }
    // The system's own handler ends the process, as without this one.
    return FALSE;
}

} // namespace

bool onEndRequest(std::function<void()> beforeEnd) {
    gBeforeEnd = new std::function<void()>(std::move(beforeEnd));
    return SetConsoleCtrlHandler(onConsoleEvent, TRUE) != 0;
}

} // namespace rose::platform
