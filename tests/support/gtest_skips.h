#pragma once
// Runs every test of the program. A run that skipped any test and failed none
// ends with 77, which ctest reports as skipped (SKIP_RETURN_CODE): where the
// whole program is one ctest test, a skip inside it is counted, never passed.
#include <gtest/gtest.h>

namespace rose::test {

inline int runAllTestsCountingSkips() {
    const int result = RUN_ALL_TESTS();
    if (result == 0 && testing::UnitTest::GetInstance()->skipped_test_count() > 0)
        return 77;
    return result;
}

} // namespace rose::test
