// The binding to the platform's window system: made last at start-up, after
// the application object, and destroyed first at shutdown.
#pragma once

#include <memory>

namespace rose {

class WindowSystem {
public:
    virtual ~WindowSystem() = default;
};

// Opens the binding for the program started as `program` (argv[0]). Where no
// window system can be reached, the process ends with one line on standard error.
std::unique_ptr<WindowSystem> openWindowSystem(char *program);

} // namespace rose
