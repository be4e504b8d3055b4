#include "app/window_system.h"

namespace rose {

// The page is the window system: it is there before the program starts.
std::unique_ptr<WindowSystem> openWindowSystem(char *) {
    return std::make_unique<WindowSystem>();
}

} // namespace rose
