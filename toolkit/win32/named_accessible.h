// The field's answer to a screen reader: the system's standard accessible
// object for the control, with the control's name given by the program.
#pragma once

#include <windows.h>

#include <optional>
#include <string>

namespace rose {

// Answers WM_GETOBJECT (`wParam`, `lParam`) for `window`'s client object with
// its standard accessible object named `name`; nothing where the message asks
// for another object or the system can make none, and the control answers as
// it would. oleacc.dll is loaded on the first question: only a program that a
// screen reader reads loads it.
std::optional<LRESULT> answerNamedAccessible(HWND window, WPARAM wParam, LPARAM lParam,
                                             const std::wstring &name);

} // namespace rose
