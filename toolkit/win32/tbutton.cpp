/*
 * Drives a native BUTTON window: the setters pass geometry, caption and font on to it, and a click
 * notification runs through notified and Click to the guarded handler.
 */
#include "toolkit/win32/tbutton.h"

#include "core/platform/utf16.h"
#include "toolkit/guarded.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/tform.h"

namespace rose {

TButton::TButton(TForm &form) {
    createHandle(form.Handle(), L"BUTTON", WS_TABSTOP | BS_PUSHBUTTON,
                 readingExtendedStyle(ControlKind::Button));
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(form.formFont()), FALSE);
}

void TButton::SetBounds(const Bounds &bounds) {
    MoveWindow(Handle(), bounds.left, bounds.top, bounds.width, bounds.height, TRUE);
}

void TButton::SetCaption(const std::string &caption) {
    SetWindowTextW(Handle(), platform::utf8ToUtf16(caption).c_str());
}

void TButton::SetFont(const FontRequest &request) {
    // The native button paints its caption in the platform's button-text
    // colour: the font's colour is not taken.
    HFONT font = createFont(request);
    // The control uses the font without owning it, so it is given the new one before the old one
    // is let go.
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(font), TRUE);
    font_.reset(font);
}

void TButton::Click() {
    if (onClick_)
        guarded([&] { onClick_(this); });
}

void TButton::notified(WORD code) {
    if (code == BN_CLICKED)
        Click();
}

LRESULT TButton::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_SETFOCUS:
    case WM_KILLFOCUS: {
        // The emphasis follows what has the focus after the message: this button on WM_SETFOCUS,
        // something else on WM_KILLFOCUS. The native handling still runs afterwards.
        const bool emphasis =
            showsDefaultEmphasis(message == WM_SETFOCUS ? FocusedKind::Button : FocusedKind::Other);
        SendMessageW(Handle(), BM_SETSTYLE, emphasis ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
        break;
    }
    default:
        break;
    }
    return native(message, wParam, lParam);
}

} // namespace rose
