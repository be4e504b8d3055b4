// The program's own form in a real window, with a host that records what the
// form asks of the application, and the system's input queue to drive it.
#pragma once

#include "tests/support/recording_host.h"
#include "toolkit/application_platform.h"
#include "toolkit/host.h"
#include "ui/tform1.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <chrono>
#include <functional>
#include <initializer_list>
#include <memory>
#include <thread>

namespace rose::test {

// Delivers the queued messages as the program's loop does, for `ms` milliseconds.
inline void pump(int ms = 50) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    do {
        processPendingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    } while (std::chrono::steady_clock::now() < end);
    processPendingMessages();
}

// Delivers messages until `done` holds or `ms` milliseconds have passed.
inline bool pumpUntil(const std::function<bool()> &done, int ms = 3000) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(ms);
    while (!done()) {
        if (std::chrono::steady_clock::now() >= end)
            return false;
        processPendingMessages();
        MsgWaitForMultipleObjects(0, nullptr, FALSE, 10, QS_ALLINPUT);
    }
    return true;
}

inline INPUT keyInput(WORD key, bool up) {
    INPUT input{};
    input.type = INPUT_KEYBOARD;
    input.ki.wVk = key;
    input.ki.dwFlags = up ? KEYEVENTF_KEYUP : 0;
    return input;
}

// Presses and releases `key` with `held` (VK_SHIFT, VK_CONTROL, VK_MENU) held
// down, through the system's input queue, and delivers what follows.
inline void press(WORD key, std::initializer_list<WORD> held = {}) {
    for (WORD modifier : held) {
        INPUT input = keyInput(modifier, false);
        SendInput(1, &input, sizeof input);
    }
    INPUT down = keyInput(key, false);
    SendInput(1, &down, sizeof down);
    pump(30);
    INPUT up = keyInput(key, true);
    SendInput(1, &up, sizeof up);
    for (WORD modifier : held) {
        INPUT input = keyInput(modifier, true);
        SendInput(1, &input, sizeof input);
    }
    pump(60);
}

// TForm1 built from the program's layout record, shown and active, with the
// focus where its first showing puts it.
class Form1Window : public testing::Test {
protected:
    void SetUp() override {
        setFormHost(&host);
        form = std::make_unique<TForm1>();
        host.main = form.get();
        form->loadLayout();
        form->ShowAndActivate();
        ASSERT_TRUE(pumpUntil([&] {
            return GetForegroundWindow() == form->Handle() && GetFocus() != nullptr;
        })) << "the window did not become active";
        pump(100);
    }
    void TearDown() override {
        form.reset();
        setFormHost(nullptr);
        pump(20);
    }

    HWND focus() const { return GetFocus(); }
    COLORREF pixel(int x, int y) const {
        HDC dc = GetDC(form->Handle());
        const COLORREF colour = GetPixel(dc, x, y);
        ReleaseDC(form->Handle(), dc);
        return colour;
    }
    // Paints whatever is due now, as the next turn of the loop would.
    void paintNow() {
        UpdateWindow(form->Handle());
        pump(30);
    }

    RecordingHost host;
    std::unique_ptr<TForm1> form;
};

} // namespace rose::test
