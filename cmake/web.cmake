# The web build (preset web, Debian's emscripten 3.1.6). Its standard library
# is libc++ 13: the few C++20 pieces it lacks come from one header included
# ahead of every source, so the shared code keeps its one spelling.
add_compile_options(-include ${PROJECT_SOURCE_DIR}/core/platform/libcxx13_compat.h)
# C++ exceptions are how the program reports errors: thrown and caught in wasm.
add_compile_options(-fexceptions)
add_link_options(-fexceptions)
# The tests hold megabyte texts.
add_link_options(-sALLOW_MEMORY_GROWTH=1)
# GoogleTest runs in one thread here.
set(gtest_disable_pthreads ON CACHE BOOL "" FORCE)
