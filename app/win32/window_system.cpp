#include "app/window_system.h"

#include "toolkit/win32/application_window.h"

#include <objbase.h>
#include <windows.h>

#include <commctrl.h>

namespace rose {
namespace {

// COM for the imaging component (the photograph) and the common controls
// (the themed button and field, the task dialog).
class Win32WindowSystem : public WindowSystem {
public:
    Win32WindowSystem() {
        comInitialized_ = SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED));
        INITCOMMONCONTROLSEX controls{};
        controls.dwSize = sizeof controls;
        controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
        InitCommonControlsEx(&controls);
        setWindowSystemOpen(true);
    }
    ~Win32WindowSystem() override {
        setWindowSystemOpen(false);
        if (comInitialized_)
            CoUninitialize();
    }
    Win32WindowSystem(const Win32WindowSystem &) = delete;
    Win32WindowSystem &operator=(const Win32WindowSystem &) = delete;

private:
    bool comInitialized_ = false;
};

} // namespace

std::unique_ptr<WindowSystem> openWindowSystem(char *) {
    return std::make_unique<Win32WindowSystem>();
}

} // namespace rose
