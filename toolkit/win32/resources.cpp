#include "toolkit/resources.h"

#include "core/platform/utf16.h"

#include <windows.h>

#include <algorithm>
#include <cctype>

namespace rose {
namespace {

// The type of raw-data resources (RT_RCDATA) as the wide functions take it.
const LPCWSTR kRawDataResource = reinterpret_cast<LPCWSTR>(RT_RCDATA);

} // namespace

// Raw-data resources of the executable, named in capitals with "." as "_":
// "forms"/"TFORM1" is TFORM1, "images"/"roses.jpg" is ROSES_JPG.
std::optional<std::string> builtInResource(const std::string &, const std::string &name) {
    std::string key = name;
    std::ranges::transform(key, key.begin(), [](unsigned char c) {
        return c == '.' ? '_' : static_cast<char>(std::toupper(c));
    });
    const HMODULE module = GetModuleHandleW(nullptr);
    const HRSRC resource =
        FindResourceW(module, platform::utf8ToUtf16(key).c_str(), kRawDataResource);
    if (!resource)
        return std::nullopt;
    const HGLOBAL loaded = LoadResource(module, resource);
    const auto *data = loaded ? static_cast<const char *>(LockResource(loaded)) : nullptr;
    if (!data)
        return std::nullopt;
    return std::string(data, SizeofResource(module, resource));
}

} // namespace rose
