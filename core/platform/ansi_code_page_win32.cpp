#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

// The system's code page (GetACP), e.g. 1250 on a Slovak Windows.
std::string ansiCodePageToUtf8(std::string_view bytes) {
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    const int n = MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, nullptr, 0);
    std::wstring wide(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(CP_ACP, 0, bytes.data(), size, wide.data(), n);
    return utf16ToUtf8(wide);
}

} // namespace rose::platform
