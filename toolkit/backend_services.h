// What a form asks of the platform it runs on while it applies its layout
// record: the data built into the program, and the platform's fonts for the
// choice of a face (toolkit/rules/face_rule.h). Each backend implements it once.
#pragma once

#include "toolkit/component_interfaces.h"

#include <optional>
#include <string>
#include <string_view>

namespace rose {

class BackendServices {
public:
    virtual ~BackendServices() = default;
    // The built-in resource `name` of `folder` ("forms", "images"), or
    // nullopt; the folder is part of the name (resourcePath), and a name
    // that names nothing finds nothing.
    std::optional<std::string> resource(std::string_view folder, std::string_view name) const;
    // Whether the platform has `family` installed under exactly that name.
    virtual bool faceInstalled(const std::string &family) const = 0;
    // The width in pixels of `text` in `font`, measured as a label measures its caption.
    virtual int textWidth(const std::string &text, const FontRequest &font) const = 0;

protected:
    // The built-in resource named `path` ("folder/name"), or nullopt.
    virtual std::optional<std::string> resourceAt(const std::string &path) const = 0;
};

// The services of the backend this program is built with.
const BackendServices &backendServices();

// The one name of resource `name` in `folder` on every platform,
// "folder/name" (a Qt resource path below ":/", a Windows resource name,
// which Windows compares without case); empty, naming nothing, when either
// part is empty or holds a "/".
std::string resourcePath(std::string_view folder, std::string_view name);

} // namespace rose
