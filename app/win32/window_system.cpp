/*
 * Marks the window system open for as long as the returned object lives, and that object holds the
 * COM and controls services.
 */
#include "app/window_system.h"

#include "toolkit/win32/application_window.h"
#include "toolkit/win32/com_and_controls.h"

namespace rose {
namespace {

class Win32WindowSystem : public WindowSystem {
public:
    Win32WindowSystem() { setWindowSystemOpen(true); }
    ~Win32WindowSystem() override { setWindowSystemOpen(false); }
    Win32WindowSystem(const Win32WindowSystem &) = delete;
    Win32WindowSystem &operator=(const Win32WindowSystem &) = delete;

private:
    // Built before the flag is set and destroyed after it is cleared.
    ComAndControls services_;
};

} // namespace

std::unique_ptr<WindowSystem> openWindowSystem(char *) {
    return std::make_unique<Win32WindowSystem>();
}

} // namespace rose
