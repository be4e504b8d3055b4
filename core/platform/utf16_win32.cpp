/*
 * Converts text between Windows code pages and UTF-16 by calling the system twice, once to measure
 * and once to fill a string of that size.
 */
#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

std::wstring codePageToUtf16(unsigned codePage, std::string_view bytes) {
    // The system call fails for a length of 0, so empty text is answered here.
    if (bytes.empty())
        return {};
    const int size = static_cast<int>(bytes.size());
    // With an explicit length no terminator is counted, so n is exactly the length of the result.
    const int n = MultiByteToWideChar(codePage, 0, bytes.data(), size, nullptr, 0);
    std::wstring out(static_cast<std::size_t>(n), L'\0');
    MultiByteToWideChar(codePage, 0, bytes.data(), size, out.data(), n);
    return out;
}

std::wstring utf8ToUtf16(std::string_view text) {
    return codePageToUtf16(CP_UTF8, text);
}

std::string utf16ToUtf8(std::wstring_view text) {
    if (text.empty())
        return {};
    const int size = static_cast<int>(text.size());
    const int n = WideCharToMultiByte(CP_UTF8, 0, text.data(), size, nullptr, 0, nullptr, nullptr);
    std::string out(static_cast<std::size_t>(n), '\0');
    WideCharToMultiByte(CP_UTF8, 0, text.data(), size, out.data(), n, nullptr, nullptr);
    return out;
}

} // namespace rose::platform
