#include "core/platform/platform.h"

#include <emscripten.h>

#include <cstdlib>
#include <map>

// WebAssembly cannot walk its own stack: the engine's stack trace is read
// instead. Each wasm frame's address is its code offset ("...:0x2c7bc"), and
// the engine's line for it (with the function's name where the build kept
// names) describes it.
EM_JS(int, rose_stack_text, (char *buffer, int size),
      { return stringToUTF8(String(new Error().stack || ""), buffer, size); });

namespace rose::platform {
namespace {

std::map<std::uintptr_t, std::string> &knownFrames() {
    static std::map<std::uintptr_t, std::string> frames;
    return frames;
}

} // namespace

std::size_t captureStackFrames(void **frames, std::size_t capacity) {
    static char text[16384];
    const int length = rose_stack_text(text, sizeof text);
    std::string_view rest(text, static_cast<std::size_t>(length));
    std::size_t stored = 0;
    bool ownFrame = true;
    while (!rest.empty() && stored < capacity) {
        const std::size_t end = rest.find('\n');
        std::string_view line = rest.substr(0, end);
        rest = end == std::string_view::npos ? std::string_view() : rest.substr(end + 1);
        const std::size_t offset = line.rfind(":0x");
        if (line.find("wasm") == std::string_view::npos || offset == std::string_view::npos)
            continue;   // the engine's own and the JavaScript glue's frames
        if (ownFrame) { // this function's
            ownFrame = false;
            continue;
        }
        const std::uintptr_t address =
            std::strtoul(std::string(line.substr(offset + 3)).c_str(), nullptr, 16);
        while (!line.empty() && line.front() == ' ')
            line.remove_prefix(1);
        if (line.starts_with("at "))
            line.remove_prefix(3);
        knownFrames().emplace(address, std::string(line));
        frames[stored++] = reinterpret_cast<void *>(address);
    }
    return stored;
}

std::string describeCodeAddress(void *address) {
    const auto found = knownFrames().find(reinterpret_cast<std::uintptr_t>(address));
    return found == knownFrames().end() ? std::string() : found->second;
}

} // namespace rose::platform
