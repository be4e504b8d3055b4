// The application title: the executable's file name without its folder and
// its last extension. It labels the task-bar entry and titles the error dialog.
#pragma once

#include "core/platform/platform.h"

#include <string>
#include <string_view>

namespace rose {

std::string titleFromExecutablePath(std::string_view path,
                                    std::string_view separators = platform::folderSeparators());

// The path of the running executable as the system reports it, in UTF-8
// (empty if unknown).
using platform::executablePath;

} // namespace rose
