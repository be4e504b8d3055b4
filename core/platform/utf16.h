// Conversions between UTF-8 and the UTF-16 of the Win32 "W" functions.
#pragma once

#include <string>
#include <string_view>

namespace rose::platform {

// Text in the given Windows code page (CP_UTF8, CP_ACP, …) as UTF-16.
std::wstring codePageToUtf16(unsigned codePage, std::string_view bytes);
std::wstring utf8ToUtf16(std::string_view text);
std::string utf16ToUtf8(std::wstring_view text);

} // namespace rose::platform
