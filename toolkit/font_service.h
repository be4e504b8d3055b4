// What a form asks of the platform's fonts while it applies its layout record,
// to choose the substitute of a missing face (toolkit/face_rule.h). Each
// backend defines these in its fonts.cpp.
#pragma once

#include "toolkit/component_interfaces.h"

#include <string>

namespace rose {

// Whether the platform has `family` installed under exactly that name.
bool faceInstalled(const std::string &family);

// The width in pixels of `text` in `font`, measured as a label measures its caption.
int textWidth(const std::string &text, const FontRequest &font);

} // namespace rose
