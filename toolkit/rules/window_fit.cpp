#include "toolkit/rules/window_fit.h"

#include <algorithm>

namespace rose {
namespace {

// The least move of [`start`, `start` + `length`) that brings [`at`, `at` +
// `size`) into it, its start first where it is longer.
int stepToShow(int start, int length, int at, int size) {
    if (at < start || size > length)
        return at - start;
    const int over = at + size - (start + length);
    return over > 0 ? over : 0;
}

} // namespace

double pageScale(int windowWidth, int viewportWidth) {
    if (windowWidth <= 0 || viewportWidth >= windowWidth)
        return 1.0;
    // A viewport of no width still gets a window to see, if a small one.
    return static_cast<double>(std::max(viewportWidth, 1)) / windowWidth;
}

ClientFit fitClient(int width, int height, int roomWidth, int roomHeight, int barThickness) {
    bool down = height > roomHeight;
    const bool across = width + (down ? barThickness : 0) > roomWidth;
    // A bar along the bottom takes height the layout may have needed.
    down = down || (across && height + barThickness > roomHeight);
    return {std::min(width + (down ? barThickness : 0), std::max(roomWidth, 0)),
            std::min(height + (across ? barThickness : 0), std::max(roomHeight, 0)), across, down};
}

ScrollStep scrollToShow(const ScreenRect &view, const ScreenRect &target) {
    return {stepToShow(view.left, view.width, target.left, target.width),
            stepToShow(view.top, view.height, target.top, target.height)};
}

} // namespace rose
