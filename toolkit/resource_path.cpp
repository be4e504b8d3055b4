/*
 * Joins a folder and a name into a path such as forms/main and looks the resource up by it. A part
 * that is empty or holds a slash gives an empty path, answered with nullopt before resourceAt is
 * called.
 */
#include "toolkit/backend_services.h"

namespace rose {

std::string resourcePath(std::string_view folder, std::string_view name) {
    const auto plain = [](std::string_view part) {
        return !part.empty() && part.find('/') == std::string_view::npos;
    };
    if (!plain(folder) || !plain(name))
        return {};
    std::string path(folder);
    path += '/';
    path += name;
    return path;
}

std::optional<std::string> BackendServices::resource(std::string_view folder,
                                                     std::string_view name) const {
    const std::string path = resourcePath(folder, name);
    if (path.empty())
        return std::nullopt;
    return resourceAt(path);
}

} // namespace rose
