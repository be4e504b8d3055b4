// A layout record's font as the page draws and measures it.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/form_rules.h"

#include <string_view>

namespace rose::web {

// The page's own font, the face it ships: the field's font, and the size a
// record's font falls back on where it asks for none.
inline constexpr std::string_view kPageFace = "DejaVu Sans";
inline constexpr int kPagePixels = 13;
FontRequest pageFont();

// The em size in CSS pixels that `font` asks for.
int fontPixels(const FontRequest &font);
// One line of `text` in `font`: its width (stretch counted) and height.
TextExtent lineExtent(std::string_view text, const FontRequest &font);
// `text` in `font`, its lines broken only where it breaks them.
TextExtent textExtent(std::string_view text, const FontRequest &font);
// Sets the element's font from `font`.
void applyFont(int element, const FontRequest &font);

} // namespace rose::web
