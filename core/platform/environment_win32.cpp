/*
 * Reads the variable in UTF-16, growing the buffer until the value fits, and returns it in UTF-8.
 */
#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

namespace rose::platform {

std::optional<std::string> environmentVariable(std::string_view name) {
    const std::wstring wideName = utf8ToUtf16(name);
    std::wstring value(256, L'\0');
    for (;;) {
        // An empty value also returns 0, and an error left by an earlier call could make it look
        // unset.
        SetLastError(ERROR_SUCCESS);
        const DWORD n = GetEnvironmentVariableW(wideName.c_str(), value.data(),
                                                static_cast<DWORD>(value.size()));
        if (n == 0)
            return GetLastError() == ERROR_ENVVAR_NOT_FOUND ? std::nullopt
                                                            : std::optional<std::string>("");
        if (n < value.size())
            return utf16ToUtf8(std::wstring_view(value.data(), n));
        // A value of 300 characters returns 301 here, then 300 on the next pass, which is below
        // 301.
        value.resize(n); // n counts the terminating NUL when the buffer is short
    }
}

} // namespace rose::platform
