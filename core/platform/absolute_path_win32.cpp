#include "core/platform/platform.h"
#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

// The system's own resolution (drive, current folder, "." and ".."): no
// file-system library is linked in for it, which keeps the program small.
std::optional<std::string> absolutePath(const std::string &path) {
    const std::wstring wide = utf8ToUtf16(path);
    const DWORD size = GetFullPathNameW(wide.c_str(), 0, nullptr, nullptr);
    if (size == 0)
        return std::nullopt;
    std::wstring full(size, L'\0');
    const DWORD length = GetFullPathNameW(wide.c_str(), size, full.data(), nullptr);
    if (length == 0 || length >= size)
        return std::nullopt;
    full.resize(length);
    return utf16ToUtf8(full);
}

} // namespace rose::platform
