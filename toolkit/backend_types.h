// The few types whose representation is the backend's own: the object that
// sends events, the reading direction and the application icon.
#pragma once

#if defined(ROSE_TOOLKIT_WIN32)
#include "toolkit/win32/backend_types.h"
#else
#include "toolkit/qt/backend_types.h"
#endif
