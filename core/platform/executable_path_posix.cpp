#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace rose::platform {

std::string_view folderSeparators() {
    return "/";
}

std::string executablePath() {
    // The program's own file stays the same while it runs: looked up once.
    static const std::string path = [] {
        std::error_code error;
        const auto link = std::filesystem::read_symlink("/proc/self/exe", error);
        return error ? std::string() : link.string();
    }();
    return path;
}

} // namespace rose::platform
