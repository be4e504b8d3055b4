/*
 * Sizing arithmetic that takes its text measurements through a callback and makes no toolkit calls
 * itself.
 */
#include "toolkit/form_rules.h"

#include <cmath>

namespace rose {

TextExtent labelSize(std::string_view caption, const ExtentMeasure &measure) {
    if (caption.empty())
        return {1, 1};
    const TextExtent text = measure(caption);
    return {text.width + 1, text.height + 1};
}

int fieldHeight(const ExtentMeasure &measure) {
    return measure(kFieldHeightSample).height + kFieldHeightPadding;
}

Bounds placedBounds(Sizing sizing, const Bounds &designed, TextExtent natural) {
    switch (sizing) {
    case Sizing::Label:
        return {designed.left, designed.top, natural.width, natural.height};
    case Sizing::Field:
        return {designed.left, designed.top, designed.width, natural.height};
    case Sizing::Fixed:
        break;
    }
    return designed;
}

std::optional<int> emPixels(int height, double cellPerEm) {
    if (height == 0)
        return std::nullopt;
    if (height < 0)
        return -height;
    // A positive height counts the whole cell: 16 at 1.25 cells per em gives lround(12.8) = 13.
    // The floor of 1 keeps a tiny height from rounding to 0.
    return std::max(1, static_cast<int>(std::lround(height / cellPerEm)));
}

} // namespace rose
