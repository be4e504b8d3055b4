#include "toolkit/application_platform.h"

#include "toolkit/win32/dialog_keys.h"

#include <windows.h>

namespace rose {

void processPendingMessages() {
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            // Left for whoever runs the outermost loop.
            PostQuitMessage(static_cast<int>(message.wParam));
            return;
        }
        if (handleDialogKey(message))
            continue;
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
}

void waitForNextMessage() {
    WaitMessage();
}

void releaseQueuedForms() {
    // Only the main form is ever released, by shutdown: other forms hide when closed.
}

void releaseMouseCapture() {
    if (const HWND captured = GetCapture())
        SendMessageW(captured, WM_CANCELMODE, 0, 0);
}

} // namespace rose
