/*
 * Turns a key message into a KeyStroke and hands both to the form its window belongs to, whose
 * answer becomes the result.
 */
#include "toolkit/win32/dialog_keys.h"

#include "toolkit/rules/key_rule.h"
#include "toolkit/tscreen.h"
#include "toolkit/win32/tform.h"

namespace rose {
namespace {

KeyName keyName(WPARAM key) {
    switch (key) {
    case VK_TAB:
        return KeyName::Tab;
    case VK_LEFT:
        return KeyName::Left;
    case VK_RIGHT:
        return KeyName::Right;
    case VK_UP:
        return KeyName::Up;
    case VK_DOWN:
        return KeyName::Down;
    case VK_RETURN: // the keypad's Enter too
        return KeyName::Enter;
    case VK_SPACE:
        return KeyName::Space;
    case VK_ESCAPE:
        return KeyName::Escape;
    // The virtual-key code of a letter is its capital in ASCII, with or without Shift.
    case 'A':
        return KeyName::A;
    case 'V':
        return KeyName::V;
    case VK_INSERT:
        return KeyName::Insert;
    default:
        return KeyName::Other;
    }
}

} // namespace

bool handleDialogKey(const MSG &message) {
    // Keys pressed while Alt is held usually arrive as WM_SYSKEYDOWN and WM_SYSKEYUP, which are
    // left to normal dispatch.
    if (message.message != WM_KEYDOWN && message.message != WM_KEYUP)
        return false;
    TForm *form = formOfWindow(message.hwnd);
    if (!form)
        return false;
    KeyStroke stroke;
    stroke.key = keyName(message.wParam);
    // GetKeyState tells the state as of the last message taken from the queue; negative means the
    // high bit is set, so the key is down.
    stroke.shift = GetKeyState(VK_SHIFT) < 0;
    stroke.control = GetKeyState(VK_CONTROL) < 0;
    stroke.alt = GetKeyState(VK_MENU) < 0;
    stroke.phase = message.message == WM_KEYUP ? KeyPhase::Release : KeyPhase::Press;
    // Bit 30: the key was already down, so the keyboard repeats it.
    stroke.repeat = message.message == WM_KEYDOWN && (message.lParam & (1L << 30)) != 0;
    return form->keyMessage(message, stroke);
}

} // namespace rose
