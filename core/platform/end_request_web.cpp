#include "core/platform/platform.h"

namespace rose::platform {

// A page is never asked to end: it is closed, and nothing of it runs after that.
bool onEndRequest(std::function<void()>) {
    return false;
}

} // namespace rose::platform
