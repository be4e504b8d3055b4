/*
 * Leaves the control settings to the platform layer; a reset also clears the standard exception
 * flags.
 */
#include "core/fp_mode.h"

#include "core/platform/platform.h"

#include <cfenv>

namespace rose {

void setFloatingPointMode() {
    platform::setFloatingPointControl();
}

void resetFloatingPointMode() {
    setFloatingPointMode();
    std::feclearexcept(FE_ALL_EXCEPT);
}

} // namespace rose
