// How a form's controls size themselves and which one takes the focus first,
// the same for every backend: a backend hands in how large a text is in the
// control's font and which of its controls can take the focus.
#pragma once

#include "toolkit/component_interfaces.h"

#include <algorithm>
#include <cstddef>
#include <functional>
#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace rose {

// The width and height in pixels of a text in a control's font, its lines
// broken only where the text breaks them.
struct TextExtent {
    int width = 0;
    int height = 0;
    friend bool operator==(const TextExtent &, const TextExtent &) = default;
};
using ExtentMeasure = std::function<TextExtent(std::string_view)>;

// A label is its caption's extent and one pixel more each way, so nothing of
// the last column or row is clipped; an empty one keeps a pixel of its own.
TextExtent labelSize(std::string_view caption, const ExtentMeasure &measure);

// The one-line field's height follows its font: the height of a capital with
// a descender, and room for the border and the caret above and below it.
inline constexpr std::string_view kFieldHeightSample = "Fj";
inline constexpr int kFieldHeightPadding = 8;
int fieldHeight(const ExtentMeasure &measure);

// Which parts of the rectangle a layout record gives a control it takes: a
// label keeps its corner and is as large as its caption (labelSize), a field
// keeps its corner and width and is as high as its font asks (fieldHeight);
// any other control takes the rectangle whole. `natural` is the size the
// control measured for itself.
enum class Sizing { Label, Field, Fixed };
Bounds placedBounds(Sizing sizing, const Bounds &designed, TextExtent natural);

// How a shown window holds a label whose new caption runs past its client
// area's right edge, so that a cut never makes the text read as another (a
// long number cut at the window's edge): the client area widens to hold the
// label and a margin, as far as `widestClient` (what the window's screen
// leaves it) allows; the label shows what still runs past as cut ("…").
inline constexpr int kLabelHoldMargin = 8;
struct LabelHold {
    int clientWidth = 0; // never narrower than it was
    int labelWidth = 0;  // the label's width, narrower than its caption's when cut
    bool cut = false;
    friend bool operator==(const LabelHold &, const LabelHold &) = default;
};
LabelHold holdLabel(const Bounds &label, int clientWidth, int widestClient);

// The em size in pixels that a layout record's font height asks for: a
// negative height is the character height (the em itself), a positive one the
// cell height (the em and the internal leading), turned into an em by the
// face's cell height per em; 0 asks for the platform's default size (nullopt).
std::optional<int> emPixels(int height, double cellPerEm);

// The control a form focuses when it is first shown (or when the control that
// had the focus is gone): the first in tab order that can take it.
template <typename Control, typename CanFocus>
Control *firstFocus(const std::vector<Control *> &tabOrder, CanFocus canFocus) {
    const auto found = std::ranges::find_if(tabOrder, canFocus);
    return found == tabOrder.end() ? nullptr : *found;
}

// The control a move forward or backward from `from` lands on: the next one
// in tab order that can take the focus, wrapping at both ends; the first (or
// last) when `from` is none of them.
template <typename Control, typename CanFocus>
Control *nextFocus(const std::vector<Control *> &tabOrder, const Control *from, bool forward,
                   CanFocus canFocus) {
    std::vector<Control *> candidates;
    std::ranges::copy_if(tabOrder, std::back_inserter(candidates), canFocus);
    if (candidates.empty())
        return nullptr;
    const auto at = std::ranges::find(candidates, from);
    if (at == candidates.end())
        return forward ? candidates.front() : candidates.back();
    const auto index = static_cast<std::size_t>(at - candidates.begin());
    const std::size_t count = candidates.size();
    return candidates[forward ? (index + 1) % count : (index + count - 1) % count];
}

} // namespace rose
