// The resources built into the program (the layout records): a source the
// build writes for each program from its files (embed_resources.cmake).
#pragma once

#include <optional>
#include <string_view>

namespace rose::web {

// The built-in resource named "folder/name", or nullopt.
std::optional<std::string_view> builtInResource(std::string_view path);

} // namespace rose::web
