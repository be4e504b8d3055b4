#include "core/platform/platform.h"

#include <emscripten.h>

// A page has no files: the diagnostic log is the browser's console, which the
// page turns on when its address asks for it (?debug-log). Each append is one
// console entry, so a report stays whole there.
EM_JS(void, rose_console_log, (const char *text, int size),
      { console.log(UTF8ToString(text, size)); });

namespace rose::platform {
namespace {

constexpr FileHandle kConsole = 1;

} // namespace

FileHandle openForAppend(const std::string &, OpenError &error) {
    error = OpenError::None;
    return kConsole;
}

std::size_t appendToFile(FileHandle file, std::string_view bytes, int) {
    if (file != kConsole)
        return 0;
    rose_console_log(bytes.data(), static_cast<int>(bytes.size()));
    return bytes.size();
}

bool appendMayWait(FileHandle) {
    return false;
}

bool waitUntilTaken(FileHandle, int) {
    return true;
}

void closeFile(FileHandle) {}

std::string_view lineEnding() {
    return "\n";
}

} // namespace rose::platform
