// What a backend's font service answers for the form's choice of a face
// (toolkit/face_rule.h); each backend implements it over its own fonts.
#pragma once

#include "toolkit/component_interfaces.h"

#include <string>

namespace rose {

// Whether the platform has `family` installed under exactly that name.
bool faceInstalled(const std::string &family);

// The width in pixels of `text` in `font`, measured as a label measures its caption.
int textWidth(const std::string &text, const FontRequest &font);

} // namespace rose
