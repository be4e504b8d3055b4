// A window of ours destroyed by another client (a window manager's "kill", a
// tool such as xdotool) is closed as if its close box had been used, so the
// program never runs on without it.
#pragma once

namespace rose {

// Installs the watch once; later calls do nothing.
void closeWindowsDestroyedByOthers();

} // namespace rose
