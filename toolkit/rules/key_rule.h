// What a key does on a form, and how the field's text is selected when the
// field gets the focus: decided here for every backend. A backend turns its
// native key event into a KeyStroke, carries out the KeyAction and tells the
// field why it got the focus.
#pragma once

namespace rose {

// The keys the form or its controls answer; every other key is KeyName::Other
// and goes to the focused control as it is. The keypad's Enter is Enter.
enum class KeyName { Tab, Left, Right, Up, Down, Enter, Space, Escape, A, V, Insert, Other };

// The kind of control a key goes to.
enum class FocusedKind { Button, Field, Other };

enum class KeyPhase { Press, Release };

struct KeyStroke {
    KeyName key = KeyName::Other;
    bool shift = false;
    bool control = false;
    bool alt = false;
    FocusedKind focused = FocusedKind::Other;
    KeyPhase phase = KeyPhase::Press;
    // A press or release that the keyboard repeats while the key is held.
    bool repeat = false;
};

enum class KeyAction {
    Native,          // the focused control answers the key as it would anywhere
    Ignore,          // nothing happens, and the control never sees the key
    NextTabStop,     // Tab: the next tab stop in tab order, wrapping
    PreviousTabStop, // Shift+Tab
    NextControl,     // the next control that can take the focus, tab stop or not
    PreviousControl,
    Click,         // the focused button is activated once
    CaretBackward, // the field's caret moves one character back (Shift extends the selection)
    CaretForward,
    SelectAll, // the field's whole text is selected; the key then goes on to the field
    Paste,     // the clipboard's text goes in by the field's paste rule, or is refused whole
};

KeyAction keyAction(const KeyStroke &stroke);

// Whether the button shows the default-button emphasis (and Enter activates
// it): exactly while the focus is on it, since the form names no default button.
bool showsDefaultEmphasis(FocusedKind focused);

// Why the field got the focus.
enum class FocusCause {
    Keyboard, // Tab, Shift+Tab or an arrow key
    Click,    // a mouse press in the field
    Program,  // the program moved it there (the first control of a newly shown form)
    Return,   // given back: the window was activated again, a dialog or a menu closed
};

enum class EntrySelection {
    Keep,         // the field keeps the selection and caret it had
    All,          // the whole text is selected at once
    AllOnRelease, // the press places the caret; the whole text is selected on release
};

EntrySelection entrySelection(FocusCause cause);

} // namespace rose
