// The loop's steps on the system's message queue.
#include "toolkit/message_loop.h"

#include <gtest/gtest.h>

#include <windows.h>

namespace rose::test {
namespace {

TEST(MessageLoop, AQuitMessageIsPutBack) {
    PostQuitMessage(7);
    processPendingMessages();
    MSG message;
    ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
    EXPECT_EQ(message.message, static_cast<UINT>(WM_QUIT));
    EXPECT_EQ(message.wParam, 7u);
}

TEST(MessageLoop, DeliversEveryQueuedMessageWithoutWaiting) {
    for (int i = 0; i < 5; ++i)
        PostMessageW(nullptr, WM_APP + 1, 0, 0);
    processPendingMessages();
    MSG message;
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

} // namespace
} // namespace rose::test
