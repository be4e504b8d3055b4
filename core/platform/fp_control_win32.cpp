#include "core/platform/platform.h"

#include <cfenv>
#include <float.h>

namespace rose::platform {

void setFloatingPointControl() {
    // Doubles are computed by SSE, whose control word the C runtime sets: round
    // to nearest, denormals saved (neither flushed to zero nor read as zero),
    // every exception masked. On x64 that call leaves the x87 unit alone,
    // which long double and <cfenv> here also use: <cfenv> sets that one, and
    // clears the sticky flags of both.
    std::fenv_t previous;
    std::feholdexcept(&previous);
    std::fesetround(FE_TONEAREST);
    unsigned int current = 0;
    _controlfp_s(&current, _RC_NEAR | _DN_SAVE | _MCW_EM, _MCW_RC | _MCW_DN | _MCW_EM);
}

} // namespace rose::platform
