/*
 * Copies what getenv finds, so a variable set to nothing gives an empty string, not nullopt.
 */
#include "core/platform/platform.h"

#include <cstdlib>

namespace rose::platform {

std::optional<std::string> environmentVariable(std::string_view name) {
    if (const char *value = std::getenv(std::string(name).c_str()))
        return std::string(value);
    return std::nullopt;
}

} // namespace rose::platform
