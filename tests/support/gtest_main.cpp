// The start of every GoogleTest program of ours.
#include "tests/support/gtest_skips.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    return rose::test::runAllTestsCountingSkips();
}
