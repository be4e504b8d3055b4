// Fonts asked of the platform's font service as a layout record describes
// them, in the face the program chose (toolkit/rules/face_rule.h); the font matcher
// picks a face only where none of the program's substitutes is installed.
#pragma once

#include "toolkit/component_interfaces.h"

#include <windows.h>

#include <string>

namespace rose {

// The font of `request`: its face, height (negative: character height),
// width (its stretch of the face's average character width), normal weight,
// no italic, underline or strike-out, its character set, default precisions,
// its quality and pitch, no family.
HFONT createFont(const FontRequest &request);

// The form's own font: face and height of the message font of the
// non-client metrics (a substitute for its face when that is not installed),
// the default character set.
HFONT createFormFont();

// How a label lays out its caption: one line per line break from the top,
// tabs expanded, "&" marking an accelerator; the reading rule adds the side
// it starts from.
inline constexpr UINT kLabelTextFlags = DT_TOP | DT_EXPANDTABS;

// The extent of `text` in `font` as a label lays it out.
SIZE measureText(HFONT font, const std::wstring &text);

// Whether the platform has `family` installed under exactly that name.
bool faceInstalled(const std::string &family);

// The width in pixels of `text` in `font`, measured as a label measures its caption.
int textWidth(const std::string &text, const FontRequest &font);

// A font handle that is deleted with its owner.
class FontHandle {
public:
    FontHandle() = default;
    ~FontHandle() { reset(nullptr); }
    FontHandle(const FontHandle &) = delete;
    FontHandle &operator=(const FontHandle &) = delete;
    void reset(HFONT font) {
        if (font_)
            DeleteObject(font_);
        font_ = font;
    }
    HFONT get() const { return font_; }

private:
    HFONT font_ = nullptr;
};

} // namespace rose
