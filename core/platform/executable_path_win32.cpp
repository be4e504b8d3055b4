#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

std::string_view folderSeparators() {
    return "\\:";
}

std::string executablePath() {
    // Long paths exceed MAX_PATH: grow the buffer until the name fits.
    std::wstring buffer(MAX_PATH, L'\0');
    for (;;) {
        const DWORD n =
            GetModuleFileNameW(nullptr, buffer.data(), static_cast<DWORD>(buffer.size()));
        if (n == 0)
            return {};
        if (n < buffer.size())
            return utf16ToUtf8(std::wstring_view(buffer.data(), n));
        buffer.resize(buffer.size() * 2);
    }
}

} // namespace rose::platform
