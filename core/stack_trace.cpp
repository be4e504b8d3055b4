/*
 * Takes raw frame addresses when a trace is captured and leaves the costlier naming of them to the
 * moment its lines are asked for.
 */
#include "core/stack_trace.h"

#include "core/platform/platform.h"

#include <array>
#include <cstdint>
#include <cstdio>

namespace rose {

// The platform call has already dropped its own frame. With skip 2 and 10 frames captured, indexes
// 3 to 9 are kept; a skip of 9 or more leaves an empty trace.
StackTrace StackTrace::capture(int skip) {
    std::array<void *, 64> buffer{};
    const std::size_t count = platform::captureStackFrames(buffer.data(), buffer.size());
    StackTrace trace;
    // Leave out this function too.
    for (std::size_t i = static_cast<std::size_t>(skip) + 1; i < count; ++i)
        trace.frames_.push_back(buffer[i]);
    return trace;
}

std::vector<std::string> StackTrace::lines() const {
    std::vector<std::string> out;
    out.reserve(frames_.size());
    for (void *frame : frames_) {
        char address[32];
        std::snprintf(address, sizeof address, "  $%016llx",
                      static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(frame)));
        std::string line = address;
        // An address that the platform can't describe still gets its line, with the 16 hex digits
        // alone.
        if (const std::string where = platform::describeCodeAddress(frame); !where.empty()) {
            line += "  ";
            line += where;
        }
        out.push_back(std::move(line));
    }
    return out;
}

} // namespace rose
