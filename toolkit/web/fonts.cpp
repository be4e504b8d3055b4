/*
 * Turns font requests into pixel sizes and measures text with them. Measuring and applyFont() both
 * take their size from fontPixels(), so text is measured at the size it is drawn.
 */
#include "toolkit/web/fonts.h"

#include "toolkit/web/dom.h"

#include <algorithm>
#include <optional>
#include <string>

namespace rose::web {

FontRequest pageFont() {
    FontRequest font;
    font.name = kPageFace;
    // Negative, so that fontPixels() takes it as an em size and not as a cell height.
    font.height = -kPagePixels;
    return font;
}

int fontPixels(const FontRequest &font) {
    if (font.height > 0) {
        // A cell height: the face's own ratio of cell to em, at a size where
        // rounding does not count.
        constexpr int kProbe = 1000;
        int width = 0;
        int height = 0;
        rose_dom_measure("", font.name.c_str(), kProbe, kNaturalStretch, &width, &height);
        // A probe height of 1200 gives the ratio 1.2.
        return *emPixels(font.height, double(height) / kProbe);
    }
    return emPixels(font.height, 1.0).value_or(kPagePixels);
}

TextExtent lineExtent(std::string_view text, const FontRequest &font) {
    // A string_view need not end in NUL, which the page call requires.
    const std::string line(text);
    TextExtent extent;
    rose_dom_measure(line.c_str(), font.name.c_str(), fontPixels(font), font.stretch, &extent.width,
                     &extent.height);
    return extent;
}

TextExtent textExtent(std::string_view text, const FontRequest &font) {
    TextExtent whole;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find('\n', start);
        // On the last line `end` is npos, and substr() stops at the text's end. Empty text counts
        // as one line, "a\n" as two.
        const TextExtent line = lineExtent(text.substr(start, end - start), font);
        whole.width = std::max(whole.width, line.width);
        whole.height += line.height;
        if (end == std::string_view::npos)
            return whole;
        start = end + 1;
    }
}

void applyFont(int element, const FontRequest &font) {
    rose_dom_set_font(element, font.name.c_str(), fontPixels(font), font.stretch, font.color.red,
                      font.color.green, font.color.blue);
}

} // namespace rose::web
