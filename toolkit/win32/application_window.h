// What every window of the program shares: the module, the invisible
// application window, the application icon and the reading direction.
#pragma once

#include "toolkit/rules/reading_rule.h"
#include "toolkit/toolkit_types.h"

#include <windows.h>

namespace rose {

// The application icon in the two sizes the system shows: the title bar and
// task bar (small) and the Alt+Tab switcher (big). Owns both.
struct TIcon::Images {
    HICON big = nullptr;
    HICON small = nullptr;

    Images() = default;
    Images(const Images &) = delete;
    Images &operator=(const Images &) = delete;
    ~Images();
};

HINSTANCE moduleInstance();

// The invisible application window, captioned with the application title;
// nullptr until the application is initialised.
HWND applicationWindow();

// The extended styles a control of `kind` takes from the application's
// reading direction (toolkit/rules/reading_rule.h): right-to-left reading,
// right-aligned text, the vertical scroll bar on the left.
DWORD readingExtendedStyle(ControlKind kind);

// The DrawText flags a label takes from the application's reading direction.
UINT labelTextFlags();

// The form's extended styles: readingExtendedStyle(ControlKind::Form).
DWORD formExtendedStyle();

// Whether the application reads right to left.
bool isRightToLeft();

// Gives `window` the application icon, if one is loaded.
void applyApplicationIcon(HWND window);

// Whether the binding to the window system is open (set by the binding).
void setWindowSystemOpen(bool open);

} // namespace rose
