#include "core/platform/platform.h"

#include <emscripten.h>

// The program's own file: under node the script it was started as, in a
// page the script the page loaded (the loader names it, see app/web).
EM_JS(int, rose_program_path, (char *buffer, int size), {
    const path = (typeof process == "object" && process.argv && process.argv[1]) ||
                 Module["programPath"] || thisProgram;
    return stringToUTF8(String(path).split(String.fromCharCode(92)).join("/"), buffer, size);
});

namespace rose::platform {

std::string_view folderSeparators() {
    return "/";
}

std::string executablePath() {
    static const std::string path = [] {
        char buffer[4096];
        const int length = rose_program_path(buffer, sizeof buffer);
        return std::string(buffer, static_cast<std::size_t>(length));
    }();
    return path;
}

} // namespace rose::platform
