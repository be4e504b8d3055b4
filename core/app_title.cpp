/*
 * Cuts the title out of a path with two backward searches.
 */
#include "core/app_title.h"

namespace rose {

std::string titleFromExecutablePath(std::string_view path, std::string_view separators) {
    const auto folderEnd = path.find_last_of(separators);
    const std::size_t nameStart = folderEnd == std::string_view::npos ? 0 : folderEnd + 1;
    const std::string_view name = path.substr(nameStart);
    // Searching only the name ignores dots in folders; ".app" yields an empty title.
    const auto dot = name.rfind('.');
    return std::string(dot == std::string_view::npos ? name : name.substr(0, dot));
}

} // namespace rose
