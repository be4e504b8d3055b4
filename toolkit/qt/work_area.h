// The free area of the desktop as the window manager publishes it.
#pragma once

#include <QRect>

#include <optional>

namespace rose {

// The work area of the current desktop (_NET_WORKAREA), where the window
// system is X11 and the window manager publishes one. Qt's available
// geometry leaves it out where there are several monitors.
std::optional<QRect> desktopWorkArea();

} // namespace rose
