#include "core/platform/platform.h"

#include <cfenv>

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace rose::platform {

void setFloatingPointControl() {
    // Masks every exception (non-stop mode) and clears the flags.
    std::fenv_t previous;
    std::feholdexcept(&previous);
    std::fesetround(FE_TONEAREST);
#if defined(__x86_64__) || defined(_M_X64)
    // SSE control: flush-to-zero and denormals-are-zero off, all exception
    // masks (the denormal one included) set, rounding to nearest.
    constexpr unsigned kFlushToZero = 0x8000;
    constexpr unsigned kDenormalsAreZero = 0x0040;
    constexpr unsigned kRoundingControl = 0x6000;
    constexpr unsigned kExceptionMasks = 0x1F80;
    constexpr unsigned kExceptionFlags = 0x003F;
    unsigned csr = _mm_getcsr();
    csr &= ~(kFlushToZero | kDenormalsAreZero | kRoundingControl | kExceptionFlags);
    csr |= kExceptionMasks;
    _mm_setcsr(csr);
#endif
}

} // namespace rose::platform
