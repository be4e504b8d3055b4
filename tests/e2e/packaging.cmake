# Packaging and accessibility checks of the real program. Included from this
# folder's CMakeLists.txt, after rose_e2e_test is defined.

# A screen reader's view, over the AT-SPI bus.
rose_e2e_test(e2e_accessibility accessibility_test.sh)
set_tests_properties(e2e_accessibility PROPERTIES SKIP_RETURN_CODE 77 TIMEOUT 60)
# What Orca speaks of the result line.
rose_e2e_test(e2e_accessibility_orca screen_reader_test.sh)
set_tests_properties(e2e_accessibility_orca PROPERTIES SKIP_RETURN_CODE 77)

# Install into a temporary prefix and validate what lands there; build the
# Debian package and run the program it carries.
rose_e2e_test(e2e_packaging packaging_test.sh)
set_property(TEST e2e_packaging APPEND PROPERTY ENVIRONMENT
    "ROSE_BUILD_DIR=${PROJECT_BINARY_DIR}"
    "ROSE_SOURCE_DIR=${PROJECT_SOURCE_DIR}"
    "ROSE_VERSION=${PROJECT_VERSION}"
    "CMAKE_COMMAND=${CMAKE_COMMAND}"
    "CPACK_COMMAND=${CMAKE_CPACK_COMMAND}")
set_tests_properties(e2e_packaging PROPERTIES LABELS "e2e;packaging" TIMEOUT 60)
