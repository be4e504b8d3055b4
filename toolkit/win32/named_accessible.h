// The answers to a screen reader: the system's standard accessible object
// for a control, with the control's name given by the program; and a form's,
// with the labels it paints itself as static text among its children.
#pragma once

#include <windows.h>

#include <cstddef>
#include <optional>
#include <string>
#include <vector>

namespace rose {

// Answers WM_GETOBJECT (`wParam`, `lParam`) for `window`'s client object with
// its standard accessible object named `name`; nothing where the message asks
// for another object or the system can make none, and the control answers as
// it would. oleacc.dll is loaded on the first question: only a program that a
// screen reader reads loads it.
std::optional<LRESULT> answerNamedAccessible(HWND window, WPARAM wParam, LPARAM lParam,
                                             const std::wstring &name);

// A part of a window that is no window of its own, such as a label its form
// paints: static text, named by its text.
struct AccessiblePart {
    std::wstring name;
    RECT bounds{}; // in the window's client area
};

// Answers WM_GETOBJECT for `window`'s client object with its standard
// accessible object, `parts` (as they are now) following its children.
std::optional<LRESULT> answerAccessibleWithParts(HWND window, WPARAM wParam, LPARAM lParam,
                                                 std::vector<AccessiblePart> parts);

// The child id of part `index` in `window`'s client object: the standard
// object numbers the child windows from 1, and the parts come after them.
LONG partChildId(HWND window, std::size_t index);

// Tells screen readers that part `index` of `window` has a new text, as a
// live region does: they read it out though the focus is elsewhere. Costs
// nothing while no screen reader listens.
void announcePart(HWND window, std::size_t index);

} // namespace rose
