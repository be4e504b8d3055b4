// What every window of the program shares: the module, the invisible
// application window, the application icon and the reading direction.
#pragma once

#include "toolkit/backend_types.h"

#include <windows.h>

namespace rose {

HINSTANCE moduleInstance();

// The invisible application window, captioned with the application title;
// nullptr until the application is initialised.
HWND applicationWindow();

// The extended styles a form's window takes from the application's reading
// direction: right-to-left reading, right-aligned text and the vertical
// scroll bar on the left; positions are not mirrored.
DWORD formExtendedStyle();

// Whether the application reads right to left.
bool isRightToLeft();

// Gives `window` the application icon, if one is loaded.
void applyApplicationIcon(HWND window);

// Whether the binding to the window system is open (set by the binding).
void setWindowSystemOpen(bool open);

} // namespace rose
