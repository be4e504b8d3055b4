// A label's font from a layout record, and text laid out in it as a label
// lays it out. A font's own width comes only in whole pixels of its average
// character, steps of up to a tenth at a label's size, so a stretched font
// places its letters at exactly the stretch's share of their natural
// advances: the widths the face rule chose are the widths drawn.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/win32/fonts.h"

#include <windows.h>

#include <string>
#include <vector>

namespace rose {

class LabelFont {
public:
    explicit LabelFont(const FontRequest &request);

    // The font the letters are drawn in.
    HFONT handle() const { return shaped_.get(); }
    // The extent of `text`: one line per line break.
    SIZE extent(const std::wstring &text) const;
    // Draws `text` in `rect` (already clipped), from its top-left corner or,
    // with DT_RIGHT in `readingFlags`, its top-right; DT_RTLREADING orders
    // each line from the right.
    void draw(HDC dc, const RECT &rect, const std::wstring &text, UINT readingFlags) const;

private:
    // Whether `text` is laid out letter by letter at the stretch: plain
    // letters of left-to-right scripts, no tab and no accelerator mark;
    // anything else is left to the system's layout in the shaped font.
    bool placedByLetter(const std::wstring &text) const;
    // Where each letter of `line` ends, from the line's start.
    std::vector<int> letterEnds(HDC dc, const std::wstring &line) const;

    int stretch_;
    FontHandle natural_;
    FontHandle shaped_;
};

} // namespace rose
