// The application title: the executable's file name without its folder and
// its last extension. It labels the task-bar entry and titles the error dialog.
#pragma once

#include <string>
#include <string_view>

namespace rose {

#ifdef _WIN32
inline constexpr std::string_view kFolderSeparators = "\\:";
#else
inline constexpr std::string_view kFolderSeparators = "/";
#endif

std::string titleFromExecutablePath(std::string_view path,
                                    std::string_view separators = kFolderSeparators);

// The path of the running executable as the system reports it (empty if unknown).
std::string executablePath();

} // namespace rose
