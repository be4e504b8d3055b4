// The loop's steps on the system's message queue.
#include "toolkit/application_platform.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/tbutton.h"
#include "toolkit/win32/tedit.h"
#include "toolkit/win32/tform.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <string>

namespace rose::test {
namespace {

// Checks the loop's message step, the release of the mouse and the application window by calling
// them directly, with no form fixture or host. The message tests fill the thread's own queue, run
// processPendingMessages once and look at what is left. The window test sets title, icon and
// reading direction before it makes a form, because the form and its controls are then checked for
// what was set.
TEST(MessageLoop, AQuitMessageIsPutBack) {
    PostQuitMessage(7);
    processPendingMessages();
    MSG message;
    // PeekMessageW returns nonzero even for WM_QUIT, where GetMessageW returns zero. Removing the
    // message also keeps the quit from reaching a later test on this thread.
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(MessageLoop, DeliversEveryQueuedMessageWithoutWaiting) {
    for (int i = 0; i < 5; ++i)
        PostMessageW(nullptr, WM_APP + 1, 0, 0);
    processPendingMessages();
    MSG message;
    // Messages posted to no window reach no window procedure, so the proof of delivery is that
    // none is left. The filter passes over unrelated messages.
    EXPECT_FALSE(PeekMessageW(&message, nullptr, WM_APP + 1, WM_APP + 1, PM_REMOVE));
}

TEST(MessageLoop, ACapturedMouseIsLetGo) {
    const HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                        GetModuleHandleW(nullptr), nullptr);
    SetCapture(window);
    ASSERT_EQ(GetCapture(), window);
    releaseMouseCapture();
    EXPECT_EQ(GetCapture(), nullptr);
    DestroyWindow(window);
}

// The application window carries the title; forms take the icon and the
// reading direction. Right-to-left reads and aligns from the right without
// mirroring positions.
TEST(ApplicationWindow, TitleIconAndReadingDirection) {
    TIcon icon;
    initializeApplicationWindow("rose-bed", TextDirection::RightToLeft, icon);
    ASSERT_NE(applicationWindow(), nullptr);
    wchar_t title[32]{};
    GetWindowTextW(applicationWindow(), title, 32);
    EXPECT_EQ(std::wstring(title), L"rose-bed");
    EXPECT_FALSE(IsWindowVisible(applicationWindow()));
    ASSERT_TRUE(icon.images);
    ASSERT_NE(icon.images->big, nullptr);
    ASSERT_NE(icon.images->small, nullptr);
    {
        // The inner scope destroys this form and its controls before the direction changes below.
        TForm form;
        EXPECT_EQ(SendMessageW(form.Handle(), WM_GETICON, ICON_SMALL, 0),
                  reinterpret_cast<LRESULT>(icon.images->small));
        EXPECT_EQ(SendMessageW(form.Handle(), WM_GETICON, ICON_BIG, 0),
                  reinterpret_cast<LRESULT>(icon.images->big));
        const LONG style = GetWindowLongW(form.Handle(), GWL_EXSTYLE);
        EXPECT_EQ(style & (WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR),
                  WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR);
        EXPECT_FALSE(style & WS_EX_LAYOUTRTL);
        // The controls read right to left too: the field right-aligned with
        // its scroll bar on the left, the button centred, the labels drawn
        // right to left; none changes place.
        TEdit edit(form);
        TButton push(form);
        const LONG field = GetWindowLongW(edit.Handle(), GWL_EXSTYLE);
        EXPECT_EQ(field & (WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR | WS_EX_LAYOUTRTL),
                  WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LEFTSCROLLBAR);
        const LONG button = GetWindowLongW(push.Handle(), GWL_EXSTYLE);
        // The mask includes WS_EX_RIGHT but the expected value does not, so a right-aligned button
        // fails here.
        EXPECT_EQ(button & (WS_EX_RTLREADING | WS_EX_RIGHT | WS_EX_LAYOUTRTL), WS_EX_RTLREADING);
        EXPECT_EQ(labelTextFlags() & (DT_RTLREADING | DT_RIGHT), DT_RTLREADING | DT_RIGHT);
    }
    // A second call must replace the direction: a form made after it shows no trace of right to
    // left.
    initializeApplicationWindow("rose-bed", TextDirection::LeftToRight, icon);
    TForm form;
    EXPECT_FALSE(GetWindowLongW(form.Handle(), GWL_EXSTYLE) & WS_EX_RTLREADING);
    EXPECT_EQ(labelTextFlags() & (DT_RTLREADING | DT_RIGHT), 0u);
    setWindowSystemOpen(false);
    EXPECT_EQ(applicationWindow(), nullptr);
}

} // namespace
} // namespace rose::test
