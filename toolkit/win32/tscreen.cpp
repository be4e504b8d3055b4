/*
 * Finds the active form by looking up the thread's active window.
 */
#include "toolkit/tscreen.h"

#include "toolkit/win32/tform.h"

namespace rose {

TForm *TScreen::activeForm() const {
    return formOfWindow(GetActiveWindow());
}

} // namespace rose
