#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

// The system's code page (GetACP), e.g. 1250 on a Slovak Windows.
std::string ansiCodePageToUtf8(std::string_view bytes) {
    return utf16ToUtf8(codePageToUtf16(CP_ACP, bytes));
}

} // namespace rose::platform
