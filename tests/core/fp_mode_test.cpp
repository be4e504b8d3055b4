#include "core/fp_mode.h"

#include <gtest/gtest.h>

#include <cfenv>
#include <cmath>
#include <limits>

#if defined(__x86_64__) || defined(_M_X64)
#include <xmmintrin.h>
#endif

namespace rose {
namespace {

// Kept out of the compiler's constant folding.
volatile double smallest_normal = std::numeric_limits<double>::min();
volatile double one = 1.0;
volatile double huge = std::numeric_limits<double>::max();

TEST(FloatingPointMode, KeepsSubnormalsAndRoundsToNearest) {
    std::fesetround(FE_UPWARD);
#if defined(__x86_64__) || defined(_M_X64)
    _mm_setcsr(_mm_getcsr() | 0x8040); // flush-to-zero and denormals-are-zero
#endif
    setFloatingPointMode();
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
    const double subnormal = smallest_normal / 4.0;
    EXPECT_EQ(std::fpclassify(subnormal), FP_SUBNORMAL);
    volatile double input = subnormal;
    EXPECT_GT(input * 2.0, 0.0); // not taken as zero on input
    // 1 + 2^-53 is a tie: to even gives 1, upward would give the next double.
    EXPECT_EQ(one + 0x1p-53, 1.0);
    EXPECT_EQ(one + 0x1.8p-53, 1.0 + 0x1p-52);
}

TEST(FloatingPointMode, OverflowIsQuietAndResetClearsFlags) {
    setFloatingPointMode();
    const double product = huge * 2.0; // no trap: gives infinity
    EXPECT_TRUE(std::isinf(product));
#if defined(FE_OVERFLOW) // WebAssembly keeps no exception flags
    EXPECT_NE(std::fetestexcept(FE_OVERFLOW), 0);
#endif
    resetFloatingPointMode();
    EXPECT_EQ(std::fetestexcept(FE_ALL_EXCEPT), 0);
    EXPECT_EQ(std::fegetround(), FE_TONEAREST);
}

} // namespace
} // namespace rose
