/*
 * Serves the toolkit's platform requests on Windows: resources are read from the running
 * executable, and font questions go to the free functions of fonts.h, all through one stateless
 * object.
 */
#include "toolkit/backend_services.h"

#include "core/platform/utf16.h"
#include "toolkit/win32/fonts.h"

#include <windows.h>

namespace rose {
namespace {

// The type of raw-data resources (RT_RCDATA) as the wide functions take it.
const LPCWSTR kRawDataResource = reinterpret_cast<LPCWSTR>(RT_RCDATA);

class Win32Services final : public BackendServices {
public:
    // Raw-data resources of the executable, named by their path ("forms/TFORM1").
    std::optional<std::string> resourceAt(const std::string &path) const override {
        const HMODULE module = GetModuleHandleW(nullptr);
        const HRSRC found =
            FindResourceW(module, platform::utf8ToUtf16(path).c_str(), kRawDataResource);
        if (!found)
            return std::nullopt;
        const HGLOBAL loaded = LoadResource(module, found);
        const auto *data = loaded ? static_cast<const char *>(LockResource(loaded)) : nullptr;
        if (!data)
            return std::nullopt;
        // Resource data carries no terminating zero, so the length must come from SizeofResource;
        // the string is a copy and keeps any zero bytes inside.
        return std::string(data, SizeofResource(module, found));
    }

    bool faceInstalled(const std::string &family) const override {
        // The qualifier is needed: a plain faceInstalled would find this method first and call
        // itself without end.
        return rose::faceInstalled(family);
    }

    int textWidth(const std::string &text, const FontRequest &font) const override {
        return rose::textWidth(text, font);
    }
};

} // namespace

const BackendServices &backendServices() {
    static const Win32Services services;
    return services;
}

} // namespace rose
