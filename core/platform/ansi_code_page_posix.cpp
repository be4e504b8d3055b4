#include "core/platform/platform.h"

#include "core/code_page.h"

namespace rose::platform {

// No system-wide ANSI code page here: the program's own, Windows-1250.
std::string ansiCodePageToUtf8(std::string_view bytes) {
    return ansiToUtf8(bytes);
}

} // namespace rose::platform
