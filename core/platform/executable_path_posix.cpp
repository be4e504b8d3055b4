#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace rose::platform {

std::string_view folderSeparators() {
    return "/";
}

std::string executablePath() {
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
}

} // namespace rose::platform
