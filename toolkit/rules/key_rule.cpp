#include "toolkit/rules/key_rule.h"

namespace rose {
namespace {

KeyAction fieldKey(const KeyStroke &stroke) {
    switch (stroke.key) {
    // A one-line field has no line above or below: Up and Down move the caret
    // as Left and Right do.
    case KeyName::Up:
        return stroke.control || stroke.alt ? KeyAction::Native : KeyAction::CaretBackward;
    case KeyName::Down:
        return stroke.control || stroke.alt ? KeyAction::Native : KeyAction::CaretForward;
    case KeyName::A:
        return stroke.control && !stroke.alt ? KeyAction::SelectAll : KeyAction::Native;
    // Both paste keys go through the field's paste rule: a native field's own
    // Shift+Insert would take any length, and cut nothing.
    case KeyName::V:
        return stroke.control && !stroke.shift && !stroke.alt ? KeyAction::Paste
                                                              : KeyAction::Native;
    case KeyName::Insert:
        return stroke.shift && !stroke.control && !stroke.alt ? KeyAction::Paste
                                                              : KeyAction::Native;
    default:
        return KeyAction::Native;
    }
}

} // namespace

KeyAction keyAction(const KeyStroke &stroke) {
    if (stroke.phase == KeyPhase::Release) {
        // Releasing Enter in the field selects its text again, so the next
        // number typed replaces the last.
        const bool enterInField =
            stroke.key == KeyName::Enter && stroke.focused == FocusedKind::Field && !stroke.repeat;
        return enterInField ? KeyAction::SelectAll : KeyAction::Native;
    }
    const bool modified = stroke.shift || stroke.control || stroke.alt;
    switch (stroke.key) {
    case KeyName::Tab:
        // Ctrl+Tab and Alt+Tab belong to the control and to the system.
        if (stroke.control || stroke.alt)
            return KeyAction::Native;
        return stroke.shift ? KeyAction::PreviousTabStop : KeyAction::NextTabStop;
    case KeyName::Left:
    case KeyName::Right:
    case KeyName::Up:
    case KeyName::Down:
        if (stroke.focused == FocusedKind::Field)
            return fieldKey(stroke);
        return stroke.key == KeyName::Right || stroke.key == KeyName::Down
                   ? KeyAction::NextControl
                   : KeyAction::PreviousControl;
    case KeyName::Enter:
        if (stroke.focused != FocusedKind::Button)
            return KeyAction::Native;
        // Enter activates only the default button, and only unmodified.
        return modified ? KeyAction::Ignore : KeyAction::Click;
    default:
        return stroke.focused == FocusedKind::Field ? fieldKey(stroke) : KeyAction::Native;
    }
}

bool showsDefaultEmphasis(FocusedKind focused) {
    return focused == FocusedKind::Button;
}

EntrySelection entrySelection(FocusCause cause) {
    switch (cause) {
    case FocusCause::Keyboard:
    case FocusCause::Program:
        return EntrySelection::All;
    case FocusCause::Click:
        return EntrySelection::AllOnRelease;
    case FocusCause::Return:
        break;
    }
    return EntrySelection::Keep;
}

} // namespace rose
