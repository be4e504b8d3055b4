/*
 * Ties a native child window to a C++ object. Messages enter subclassProc(), which finds the
 * object in the subclass's reference data and calls the virtual onMessage(). What that passes to
 * native() goes on to the window's previous procedure.
 */
#include "toolkit/win32/twincontrol.h"

#include "core/exceptions.h"
#include "toolkit/guarded.h"
#include "toolkit/win32/application_window.h"

#include <commctrl.h>

namespace rose {

TWinControl::~TWinControl() {
    if (handle_) {
        // Unhooked first, because DestroyWindow sends WM_DESTROY synchronously and the derived
        // part of the object is already gone.
        RemoveWindowSubclass(handle_, subclassProc, 0);
        DestroyWindow(handle_);
    }
}

void TWinControl::createHandle(HWND parent, const wchar_t *windowClass, DWORD style,
                               DWORD exStyle) {
    handle_ = CreateWindowExW(exStyle, windowClass, L"", WS_CHILD | WS_VISIBLE | style, 0, 0, 0, 0,
                              parent, nullptr, moduleInstance(), nullptr);
    if (!handle_)
        throw Exception("Error creating window");
    // Messages sent during CreateWindowExW, such as WM_CREATE, come before this and so bypass
    // onMessage().
    SetWindowSubclass(handle_, subclassProc, 0, reinterpret_cast<DWORD_PTR>(this));
}

LRESULT TWinControl::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    return native(message, wParam, lParam);
}

LRESULT TWinControl::native(UINT message, WPARAM wParam, LPARAM lParam) {
    return DefSubclassProc(handle_, message, wParam, lParam);
}

LRESULT CALLBACK TWinControl::subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                           UINT_PTR, DWORD_PTR self) {
    auto *control = reinterpret_cast<TWinControl *>(self);
    if (control->handle_ != window)
        return DefSubclassProc(window, message, wParam, lParam);
    // No error of ours unwinds through the system's frames.
    LRESULT result = 0;
    guarded([&] { result = control->onMessage(message, wParam, lParam); });
    return result;
}

} // namespace rose
