#include "toolkit/qt/foreign_close.h"

namespace rose {

// Where no other program can destroy our windows (on Windows only the owning
// thread can), there is nothing to watch.
void closeWindowsDestroyedByOthers() {}

} // namespace rose
