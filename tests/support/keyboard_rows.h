// One table of keys for every program: where the focus starts, the key and
// the modifiers held, where the focus ends and how often the button runs. The
// Qt tests, the Win32 tests under wine and the browser tests read the same
// rows, so when two programs answer a key differently, a test says so.
#pragma once

#include <array>

namespace rose::test {

enum class Place { Button, Field };
enum class Key { Tab, Left, Right, Up, Down, Enter, KeypadEnter, Space, Escape };

struct KeyRow {
    const char *name; // also a test name: letters and digits only
    Place from;
    Key key;
    bool shift = false;
    bool control = false;
    bool alt = false;
    Place to = Place::Button;
    int clicks = 0;
};

// The button's default emphasis follows the focus: it shows while the button
// has it, never while the field has it. With two controls every move lands on
// the other one, whichever the way.
inline constexpr std::array kKeyRows{
    KeyRow{"TabFromButton", Place::Button, Key::Tab, false, false, false, Place::Field, 0},
    KeyRow{"TabFromField", Place::Field, Key::Tab, false, false, false, Place::Button, 0},
    KeyRow{"ShiftTabFromButton", Place::Button, Key::Tab, true, false, false, Place::Field, 0},
    KeyRow{"ShiftTabFromField", Place::Field, Key::Tab, true, false, false, Place::Button, 0},
    KeyRow{"RightFromButton", Place::Button, Key::Right, false, false, false, Place::Field, 0},
    KeyRow{"DownFromButton", Place::Button, Key::Down, false, false, false, Place::Field, 0},
    KeyRow{"LeftFromButton", Place::Button, Key::Left, false, false, false, Place::Field, 0},
    KeyRow{"UpFromButton", Place::Button, Key::Up, false, false, false, Place::Field, 0},
    KeyRow{"LeftInField", Place::Field, Key::Left, false, false, false, Place::Field, 0},
    KeyRow{"RightInField", Place::Field, Key::Right, false, false, false, Place::Field, 0},
    KeyRow{"UpInField", Place::Field, Key::Up, false, false, false, Place::Field, 0},
    KeyRow{"DownInField", Place::Field, Key::Down, false, false, false, Place::Field, 0},
    KeyRow{"EnterOnButton", Place::Button, Key::Enter, false, false, false, Place::Button, 1},
    KeyRow{"KeypadEnterOnButton", Place::Button, Key::KeypadEnter, false, false, false,
           Place::Button, 1},
    KeyRow{"ShiftEnterOnButton", Place::Button, Key::Enter, true, false, false, Place::Button, 0},
    KeyRow{"CtrlEnterOnButton", Place::Button, Key::Enter, false, true, false, Place::Button, 0},
    KeyRow{"AltEnterOnButton", Place::Button, Key::Enter, false, false, true, Place::Button, 0},
    KeyRow{"EnterInField", Place::Field, Key::Enter, false, false, false, Place::Field, 0},
    KeyRow{"SpaceOnButton", Place::Button, Key::Space, false, false, false, Place::Button, 1},
    KeyRow{"SpaceInField", Place::Field, Key::Space, false, false, false, Place::Field, 0},
    KeyRow{"EscapeOnButton", Place::Button, Key::Escape, false, false, false, Place::Button, 0},
    KeyRow{"EscapeInField", Place::Field, Key::Escape, false, false, false, Place::Field, 0},
};

} // namespace rose::test
