// The concrete components of the backend this program is built with.
#pragma once

#if defined(ROSE_TOOLKIT_WIN32)
#include "toolkit/win32/tbutton.h"
#include "toolkit/win32/tedit.h"
#include "toolkit/win32/tform.h"
#include "toolkit/win32/timage.h"
#include "toolkit/win32/tlabel.h"
#elif defined(ROSE_TOOLKIT_WEB)
#include "toolkit/web/tbutton.h"
#include "toolkit/web/tedit.h"
#include "toolkit/web/tform.h"
#include "toolkit/web/timage.h"
#include "toolkit/web/tlabel.h"
#else
#include "toolkit/qt/tbutton.h"
#include "toolkit/qt/tedit.h"
#include "toolkit/qt/tform.h"
#include "toolkit/qt/timage.h"
#include "toolkit/qt/tlabel.h"
#endif
#include "toolkit/tscreen.h"
