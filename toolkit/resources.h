// Data built into the executable: the layout records and the photograph.
// Qt keeps them as Qt resources, Windows as RCDATA resources of the .exe.
#pragma once

#include <optional>
#include <string>

namespace rose {

// The built-in resource `name` of `folder` ("forms", "images"), or nullopt.
std::optional<std::string> builtInResource(const std::string &folder, const std::string &name);

} // namespace rose
