#include "app/window_system.h"

#include "app/qt/display_opening.h"
#include "app/qt/window_system_binding.h"

namespace rose {

std::unique_ptr<WindowSystem> openWindowSystem(char *program) {
    // The toolkit sees no arguments of ours: only --debug-log= means anything.
    // Static because Qt keeps a reference to argc and the argv pointer for the
    // whole life of its application object, which a shutdown step destroys: they
    // must stay valid on every path to that step, whatever frame it runs from.
    static int qtArgc = 1;
    static char *qtArgv[] = {program, nullptr};
    const DisplayOpening opening;
    return std::make_unique<WindowSystemBinding>(qtArgc, qtArgv);
}

} // namespace rose
