#include "core/platform/platform.h"

#include "core/platform/utf16.h"

#include <windows.h>

#include <shellapi.h>

namespace rose::platform {

// main()'s arguments are in the system's code page, which can't hold every
// file name: the command line is read again in UTF-16.
std::vector<std::string> commandLineArguments(int, char **) {
    int count = 0;
    wchar_t **arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    std::vector<std::string> out;
    for (int i = 1; arguments != nullptr && i < count; ++i)
        out.push_back(utf16ToUtf8(arguments[i]));
    LocalFree(arguments);
    return out;
}

} // namespace rose::platform
