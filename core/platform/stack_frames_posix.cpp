/*
 * Captures return addresses through the execinfo functions and turns one address into text;
 * without that header both functions give an empty result.
 */
#include "core/platform/platform.h"

#include <cstdlib>
#include <memory>

#if defined(__has_include)
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define ROSE_HAVE_BACKTRACE 1
#endif
#endif

namespace rose::platform {

std::size_t captureStackFrames(void **frames, std::size_t capacity) {
#ifdef ROSE_HAVE_BACKTRACE
    // One more than asked, since this function's own frame is dropped.
    void *buffer[65];
    // With capacity 10, 11 frames are asked for, slot 0 is dropped and at most 10 are stored. The
    // cap of 64 keeps the request within the buffer.
    const int wanted = static_cast<int>(capacity < 64 ? capacity : 64) + 1;
    const int count = ::backtrace(buffer, wanted);
    std::size_t stored = 0;
    for (int i = 1; i < count; ++i)
        frames[stored++] = buffer[i];
    return stored;
#else
    (void)frames;
    (void)capacity;
    return 0;
#endif
}

std::string describeCodeAddress(void *address) {
#ifdef ROSE_HAVE_BACKTRACE
    // The strings share one malloc block with the pointer array, so a single free of the outer
    // pointer releases both.
    std::unique_ptr<char *, decltype(&std::free)> symbols(::backtrace_symbols(&address, 1),
                                                          &std::free);
    return symbols ? std::string(symbols.get()[0]) : std::string();
#else
    (void)address;
    return {};
#endif
}

} // namespace rose::platform
