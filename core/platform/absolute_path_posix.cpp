/*
 * Puts the current folder before a relative path; the char8_t strings on both sides make the
 * library take and give the bytes as UTF-8.
 */
#include "core/platform/platform.h"

#include <filesystem>
#include <system_error>

namespace rose::platform {

std::optional<std::string> absolutePath(const std::string &path) {
    std::error_code error;
    const auto absolute = std::filesystem::absolute(
        std::filesystem::path(std::u8string(path.begin(), path.end())), error);
    if (error)
        return std::nullopt;
    const std::u8string text = absolute.u8string();
    return std::string(text.begin(), text.end());
}

} // namespace rose::platform
