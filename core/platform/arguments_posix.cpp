/*
 * Copies the arguments after the program's name unchanged; an argc of 0 gives none.
 */
#include "core/platform/platform.h"

namespace rose::platform {

std::vector<std::string> commandLineArguments(int argc, char **argv) {
    if (argc <= 1)
        return {};
    return std::vector<std::string>(argv + 1, argv + argc);
}

} // namespace rose::platform
