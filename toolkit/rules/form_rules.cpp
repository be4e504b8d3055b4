/*
 * Computes label, field and font sizes from measurements the caller supplies, keeping no state
 * between calls.
 */
#include "toolkit/rules/form_rules.h"

#include <algorithm>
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

LabelHold holdLabel(const Bounds &label, int clientWidth, int widestClient) {
    const int needed = label.left + label.width + kLabelHoldMargin;
    if (label.left + label.width <= clientWidth)
        return {clientWidth, label.width, false};
    // The outer max keeps the window from shrinking when `widestClient` is below its present
    // width. With left 10, width 100, client 80 and widest 100, needed is 118, widened 100 and
    // room 82, so the label is cut to 82.
    const int widened = std::max(clientWidth, std::min(needed, widestClient));
    const int room = widened - kLabelHoldMargin - label.left;
    if (room >= label.width)
        return {widened, label.width, false};
    // Room can be zero or negative for a label that starts near the edge.
    return {widened, std::max(room, 1), true};
}

std::optional<int> emPixels(int height, double cellPerEm) {
    if (height == 0)
        return std::nullopt;
    if (height < 0)
        return -height;
    // A cell height of 16 at 1.25 per em gives 12.8, rounded to 13.
    return std::max(1, static_cast<int>(std::lround(height / cellPerEm)));
}

} // namespace rose
