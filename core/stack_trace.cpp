#include "core/stack_trace.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>

#if defined(__has_include)
#if __has_include(<execinfo.h>)
#include <execinfo.h>
#define ROSE_HAVE_BACKTRACE 1
#endif
#endif

namespace rose {

StackTrace StackTrace::capture(int skip) {
    StackTrace trace;
#ifdef ROSE_HAVE_BACKTRACE
    void *buffer[64];
    const int count = ::backtrace(buffer, 64);
    // Leave out this function too.
    for (int i = skip + 1; i < count; ++i)
        trace.frames_.push_back(buffer[i]);
#else
    (void)skip;
#endif
    return trace;
}

std::vector<std::string> StackTrace::lines() const {
    std::vector<std::string> out;
    out.reserve(frames_.size());
#ifdef ROSE_HAVE_BACKTRACE
    std::unique_ptr<char *, decltype(&std::free)> symbols(
        ::backtrace_symbols(frames_.data(), static_cast<int>(frames_.size())), &std::free);
    for (std::size_t i = 0; i < frames_.size(); ++i) {
        char address[32];
        std::snprintf(
            address, sizeof address, "  $%016llx",
            static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(frames_[i])));
        std::string line = address;
        if (symbols) {
            line += "  ";
            line += symbols.get()[i];
        }
        out.push_back(std::move(line));
    }
#endif
    return out;
}

} // namespace rose
