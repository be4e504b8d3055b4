// Every key pressed or released in one of our forms goes through the key
// rule (toolkit/rules/key_rule.h) before the message reaches its control.
#pragma once

#include <windows.h>

namespace rose {

// Handles `message` when it is a key for one of our forms; true when the
// message must then not be dispatched.
bool handleDialogKey(const MSG &message);

} // namespace rose
