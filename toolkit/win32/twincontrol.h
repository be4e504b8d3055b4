// A control that is a native child window of its form: it takes the focus
// and stands above everything the form draws itself.
#pragma once

#include "toolkit/rules/key_rule.h"
#include "toolkit/toolkit_types.h"

#include <windows.h>

#include <string>

namespace rose {

class TWinControl : public TObject {
public:
    TWinControl() = default;
    ~TWinControl() override;
    TWinControl(const TWinControl &) = delete;
    TWinControl &operator=(const TWinControl &) = delete;

    HWND Handle() const { return handle_; }
    // Carries out what the form left to the control of a key (`message`,
    // WM_KEYDOWN or WM_KEYUP); true when the message must then not be dispatched.
    virtual bool performKey(KeyAction, const MSG &) { return false; }
    // A notification (WM_COMMAND) the control sent to its form.
    virtual void notified(WORD) {}

protected:
    // Creates the native window of class `windowClass` on `parent` and
    // subclasses it, so that its messages pass through onMessage().
    void createHandle(HWND parent, const wchar_t *windowClass, DWORD style, DWORD exStyle);
    // The control's own handling of a message; the default is the native one.
    virtual LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT native(UINT message, WPARAM wParam, LPARAM lParam);

private:
    static LRESULT CALLBACK subclassProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam,
                                         UINT_PTR id, DWORD_PTR self);
    HWND handle_ = nullptr;
};

} // namespace rose
