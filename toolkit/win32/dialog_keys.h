// The keys a form handles itself before a message reaches its control: Tab
// and Shift+Tab, the arrows where the control does not use them, and Enter on
// a push button.
#pragma once

#include <windows.h>

namespace rose {

// Handles `message` when it is such a key for one of our forms; true when it
// did, and the message must then not be dispatched.
bool handleDialogKey(const MSG &message);

} // namespace rose
