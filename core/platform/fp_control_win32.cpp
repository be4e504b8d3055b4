#include "core/platform/platform.h"

#include <float.h>

namespace rose::platform {

void setFloatingPointControl() {
    // The C runtime's control word covers both the x87 unit and SSE: round to
    // nearest, denormals saved (neither flushed nor read as zero), every
    // exception masked. Sticky flags from before are cleared.
    _clearfp();
    unsigned int current = 0;
    _controlfp_s(&current, _RC_NEAR | _DN_SAVE | _MCW_EM, _MCW_RC | _MCW_DN | _MCW_EM);
}

} // namespace rose::platform
