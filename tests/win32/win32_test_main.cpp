// The test program's start: COM for the imaging component and the common
// controls of the manifest (version 6, with the task dialog), as the program
// itself has them.
#include <gtest/gtest.h>

#include <objbase.h>
#include <windows.h>

#include <commctrl.h>

int main(int argc, char **argv) {
    testing::InitGoogleTest(&argc, argv);
    if (FAILED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED)))
        return 1;
    INITCOMMONCONTROLSEX controls{};
    controls.dwSize = sizeof controls;
    controls.dwICC = ICC_STANDARD_CLASSES | ICC_WIN95_CLASSES;
    InitCommonControlsEx(&controls);
    const int result = RUN_ALL_TESTS();
    CoUninitialize();
    return result;
}
