/*
 * Joins the constructing thread to a single-threaded apartment and registers the common control
 * classes.
 */
#include "toolkit/win32/com_and_controls.h"

#include <objbase.h>
#include <windows.h>

#include <commctrl.h>

namespace rose {

ComAndControls::ComAndControls()
    : comStarted_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))) {
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
}

ComAndControls::~ComAndControls() {
    // S_FALSE, for COM already started here, counts as success and must be balanced too.
    if (comStarted_)
        CoUninitialize();
}

} // namespace rose
