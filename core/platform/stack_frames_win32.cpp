#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

#include <cstdint>
#include <cstdio>

namespace rose::platform {

std::size_t captureStackFrames(void **frames, std::size_t capacity) {
    const DWORD count = capacity < 62 ? static_cast<DWORD>(capacity) : 62;
    // Skips this function's own frame. The walk may end in a frame without a
    // return address: there is nothing to say about it, so it is left out.
    const std::size_t captured = RtlCaptureStackBackTrace(1, count, frames, nullptr);
    std::size_t kept = 0;
    for (std::size_t i = 0; i < captured; ++i) {
        if (frames[i])
            frames[kept++] = frames[i];
    }
    return kept;
}

std::string describeCodeAddress(void *address) {
    // The system takes a null address for the executable's own module.
    if (!address)
        return {};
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
