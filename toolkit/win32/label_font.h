// A label's font from a layout record, and text laid out in it as a label
// lays it out. A font's own width comes only in whole pixels of its average
// character, and the font service hints each narrowed or widened letter on
// its own, so a stretched font's letters are drawn as the natural font's
// glyphs scaled by the stretch, each at the place the stretched design gives
// it (stretchedLetterEnds): the widths the face rule chose are the widths
// drawn, and the letters keep their designed spacing.
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/win32/fonts.h"

#include <windows.h>

#include <cstddef>
#include <string>
#include <vector>

namespace rose {

class LabelFont {
public:
    explicit LabelFont(const FontRequest &request);

    // The font the system lays text out in, the stretch given as its width.
    HFONT handle() const { return shaped_.get(); }
    // The extent of `text`: one line per line break.
    SIZE extent(const std::wstring &text) const;
    // Draws `text` in `rect` (already clipped), from its top-left corner or,
    // with DT_RIGHT in `readingFlags`, its top-right; DT_RTLREADING orders
    // each line from the right.
    void draw(HDC dc, const RECT &rect, const std::wstring &text, UINT readingFlags) const;

private:
    // Whether `text` is placed letter by letter at the stretch: plain letters
    // of left-to-right scripts, no tab and no accelerator mark, in a face with
    // outlines; anything else is left to the system's layout in the shaped font.
    bool placedByLetter(const std::wstring &text) const;
    // The natural advances of `line`'s letters in pixels, as the face is
    // designed (not rounded to whole pixels letter by letter).
    std::vector<double> designedAdvances(const std::wstring &line) const;

    int stretch_;
    // Pixels per unit of the face's design; 0 for a face without outlines.
    double pixelsPerUnit_ = 0;
    FontHandle natural_;
    // The natural font at one pixel per unit of the design: its advances are
    // the designed ones.
    FontHandle designed_;
    FontHandle shaped_;
};

} // namespace rose
