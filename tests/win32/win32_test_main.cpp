// The test program's start: COM and the common controls as the program
// itself has them.
#include "toolkit/win32/com_and_controls.h"

#include "tests/support/gtest_skips.h"

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    const rose::ComAndControls services;
    if (!services.comStarted())
        return 1;
    return rose::test::runAllTestsCountingSkips();
}
