#include "core/app_title.h"

#include <filesystem>
#include <system_error>

#ifdef _WIN32
#include <windows.h>
#endif

namespace rose {

std::string titleFromExecutablePath(std::string_view path, std::string_view separators) {
    const auto folderEnd = path.find_last_of(separators);
    const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    const std::string_view name = path.substr(nameStart);
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

std::string executablePath() {
#ifdef _WIN32
    wchar_t buffer[MAX_PATH];
    const DWORD n = GetModuleFileNameW(nullptr, buffer, MAX_PATH);
    const auto utf8 = std::filesystem::path(std::wstring(buffer, n)).u8string();
    return std::string(utf8.begin(), utf8.end());
#else
    std::error_code error;
    const auto path = std::filesystem::read_symlink("/proc/self/exe", error);
    return error ? std::string() : path.string();
#endif
}

} // namespace rose
