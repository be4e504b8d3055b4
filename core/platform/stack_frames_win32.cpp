#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace rose::platform {

std::size_t captureStackFrames(void **frames, std::size_t capacity) {
    const DWORD count = capacity < 62 ? static_cast<DWORD>(capacity) : 62;
    // Skips this function's own frame.
    return RtlCaptureStackBackTrace(1, count, frames, nullptr);
}

std::string describeCodeAddress(void *address) {
    HMODULE module = nullptr;
    if (!GetModuleHandleExW(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS |
                                GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                            static_cast<LPCWSTR>(address), &module))
        return {};
    wchar_t path[MAX_PATH];
    const DWORD n = GetModuleFileNameW(module, path, MAX_PATH);
    std::wstring_view name(path, n);
    if (const auto slash = name.find_last_of(L"\\/"); slash != std::wstring_view::npos)
        name.remove_prefix(slash + 1);
    char offset[32];
    std::snprintf(offset, sizeof offset, "+0x%llx",
                  static_cast<unsigned long long>(reinterpret_cast<std::uintptr_t>(address) -
                                                  reinterpret_cast<std::uintptr_t>(module)));
    return utf16ToUtf8(name) + offset;
}

} // namespace rose::platform
