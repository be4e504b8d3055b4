/*
 * Wraps a native single-line EDIT control and exchanges its text with the program as UTF-8.
 * onMessage takes over pasting and the accessible name, follows presses and focus changes to
 * decide when the whole text gets selected, and leaves other messages to the native control. Key
 * actions come in through performKey and share the same paste and select-all code. The entry state
 * depends on seeing presses, releases and focus changes in the order they happen.
 */
#include "toolkit/win32/tedit.h"

#include "core/platform/utf16.h"
#include "toolkit/rules/field_policy.h"
#include "toolkit/rules/form_rules.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/named_accessible.h"
#include "toolkit/win32/tform.h"

#include <vector>

namespace rose {

void TEdit::SetAccessibleName(const std::string &name) {
    accessibleName_ = platform::utf8ToUtf16(name);
}

TEdit::TEdit(TForm &form) : form_(form) {
    createHandle(form.Handle(), L"EDIT", WS_TABSTOP | ES_AUTOHSCROLL | ES_LEFT,
                 WS_EX_CLIENTEDGE | readingExtendedStyle(ControlKind::Field));
    SendMessageW(Handle(), WM_SETFONT, reinterpret_cast<WPARAM>(form.formFont()), FALSE);
    // Typing and the program's own text have no limit; a paste has the
    // field's (WM_PASTE below), never the control's default, which cuts.
    SendMessageW(Handle(), EM_SETLIMITTEXT, 0, 0);
}

void TEdit::paste() {
    // EM_REPLACESEL changes even a read-only field, so the style has to be tested here.
    if (GetWindowLongW(Handle(), GWL_STYLE) & ES_READONLY)
        return;
    std::wstring pasted;
    // With no Unicode text, or a clipboard that can't be opened, `pasted` stays empty and
    // acceptedPaste judges the empty text.
    if (IsClipboardFormatAvailable(CF_UNICODETEXT) && OpenClipboard(Handle())) {
        if (const HANDLE data = GetClipboardData(CF_UNICODETEXT)) {
            // The size of the block bounds the search for the NUL, so text without one isn't read
            // past its end.
            if (const auto *text = static_cast<const wchar_t *>(GlobalLock(data))) {
                // The clipboard's text ends at its first NUL.
                pasted.assign(text, wcsnlen(text, GlobalSize(data) / sizeof(wchar_t)));
                GlobalUnlock(data);
            }
        }
        CloseClipboard();
    }
    DWORD start = 0;
    DWORD end = 0;
    SendMessageW(Handle(), EM_GETSEL, reinterpret_cast<WPARAM>(&start),
                 reinterpret_cast<LPARAM>(&end));
    const auto length = static_cast<std::size_t>(GetWindowTextLengthW(Handle()));
    // What stays is the text outside the selection: of 12 characters with 3 to 8 selected, 12 - 5
    // = 7 are kept. Both min calls keep the unsigned subtractions from wrapping below zero.
    const std::size_t kept = length - std::min<std::size_t>(length, end - std::min(start, end));
    const std::optional<std::wstring> taken = acceptedPaste(std::wstring_view(pasted), kept);
    if (!taken) {
        MessageBeep(MB_OK);
        return;
    }
    // TRUE makes the paste undoable.
    SendMessageW(Handle(), EM_REPLACESEL, TRUE, reinterpret_cast<LPARAM>(taken->c_str()));
}

int TEdit::autoHeight() const {
    return fieldHeight([this](std::string_view text) {
        const SIZE size = measureText(form_.formFont(), platform::utf8ToUtf16(text));
        return TextExtent{static_cast<int>(size.cx), static_cast<int>(size.cy)};
    });
}

void TEdit::SetBounds(const Bounds &bounds) {
    const Bounds placed = placedBounds(Sizing::Field, bounds, {0, autoHeight()});
    MoveWindow(Handle(), placed.left, placed.top, placed.width, placed.height, TRUE);
}

std::string TEdit::Text() const {
    const int length = GetWindowTextLengthW(Handle());
    std::vector<wchar_t> buffer(static_cast<std::size_t>(length) + 1);
    // The length asked for beforehand can be larger than the text, so the number of characters
    // really copied bounds the result.
    const int copied = GetWindowTextW(Handle(), buffer.data(), length + 1);
    return platform::utf16ToUtf8(
        std::wstring_view(buffer.data(), static_cast<std::size_t>(copied)));
}

void TEdit::SetText(const std::string &text) {
    SetWindowTextW(Handle(), platform::utf8ToUtf16(text).c_str());
}

void TEdit::SelectAll() {
    SendMessageW(Handle(), EM_SETSEL, 0, -1);
}

bool TEdit::performKey(KeyAction action, const MSG &message) {
    switch (action) {
    case KeyAction::CaretBackward:
    case KeyAction::CaretForward:
        // The native field moves its caret (and, with Shift, the selection's end) by Left and
        // Right.
        native(WM_KEYDOWN, action == KeyAction::CaretBackward ? VK_LEFT : VK_RIGHT, message.lParam);
        return true;
    case KeyAction::Paste:
        paste();
        return true;
    case KeyAction::SelectAll:
        SelectAll();
        // A key that is down goes no further (Ctrl+A would type a control
        // character); a released one reaches the field as usual.
        return message.message == WM_KEYDOWN;
    default:
        return false;
    }
}

LRESULT TEdit::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_LBUTTONDOWN:
    case WM_LBUTTONUP:
    case WM_SETFOCUS:
    case WM_KILLFOCUS:
        return enteringMessage(message, wParam, lParam);
    case WM_PASTE:
        paste();
        return 0;
    case WM_GETOBJECT:
        if (const auto answer = answerNamedAccessible(Handle(), wParam, lParam, accessibleName_))
            return *answer;
        break;
    default:
        break;
    }
    return native(message, wParam, lParam);
}

LRESULT TEdit::enteringMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    // A press that gives the focus gives it inside the native handling.
    if (message == WM_LBUTTONDOWN)
        entry_.pressed();
    // The native handling of a click places the caret and drops the selection, so a SelectAll made
    // earlier would be lost. Only pressed() has to come before: the WM_SETFOCUS that a press sets
    // off arrives inside this call, and focusIn must find the press recorded.
    const LRESULT result = native(message, wParam, lParam);
    if (message == WM_SETFOCUS) {
        // For WM_SETFOCUS, wParam is the window that lost the focus, and it can be null.
        if (entry_.focusIn(form_.takeFocusCause(reinterpret_cast<HWND>(wParam))))
            SelectAll();
    } else if (message == WM_KILLFOCUS) {
        entry_.focusOut();
    } else if (message == WM_LBUTTONUP && entry_.released()) {
        SelectAll();
    }
    return result;
}

} // namespace rose
