#include "toolkit/rules/field_caret.h"

#include <algorithm>
#include <cstdlib>

namespace rose {
namespace {

bool isHigh(char16_t unit) {
    return unit >= 0xD800 && unit <= 0xDBFF;
}

bool isLow(char16_t unit) {
    return unit >= 0xDC00 && unit <= 0xDFFF;
}

// Whether a caret may stand before text[at]: not inside a surrogate pair.
bool isBoundary(std::u16string_view text, std::size_t at) {
    return at == 0 || at >= text.size() || !(isHigh(text[at - 1]) && isLow(text[at]));
}

// How many units the character that starts at `at` (or ends there) takes.
std::size_t unitsAfter(std::u16string_view text, std::size_t at) {
    return isBoundary(text, at + 1) ? 1 : 2;
}

std::size_t unitsBefore(std::u16string_view text, std::size_t at) {
    return isBoundary(text, at - 1) ? 1 : 2;
}

} // namespace

FieldSelection caretStep(std::u16string_view text, FieldSelection now, bool forward, bool extend) {
    std::size_t caret = std::min(now.caret, text.size());
    const std::size_t anchor = std::min(now.anchor, text.size());
    if (!extend && anchor != caret) {
        caret = forward ? std::max(anchor, caret) : std::min(anchor, caret);
    } else if (forward && caret < text.size()) {
        caret += unitsAfter(text, caret);
    } else if (!forward && caret > 0) {
        caret -= unitsBefore(text, caret);
    }
    return {extend ? anchor : caret, caret};
}

std::size_t dropPosition(std::u16string_view text, int x, const FieldMeasure &measure) {
    // The first boundary at or past x, found by halving (the widths grow with
    // the text), then whichever of it and the boundary before is nearer.
    std::size_t low = 0;
    std::size_t high = text.size();
    while (low < high) {
        std::size_t middle = low + (high - low) / 2;
        // Before the pair it falls inside: low is a boundary, so still at or past it.
        if (!isBoundary(text, middle))
            --middle;
        if (measure(text.substr(0, middle)) < x)
            low = middle + unitsAfter(text, middle);
        else
            high = middle;
    }
    const std::size_t past = std::min(low, text.size());
    if (past == 0)
        return 0;
    const std::size_t before = past - unitsBefore(text, past);
    const int pastDistance = std::abs(measure(text.substr(0, past)) - x);
    const int beforeDistance = std::abs(x - measure(text.substr(0, before)));
    return beforeDistance <= pastDistance ? before : past;
}

} // namespace rose
