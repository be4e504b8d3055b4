// Where the one-line field's caret goes, for a backend whose field does not
// decide it itself (the page's): a step of the caret keys, and the place a
// drop goes in. Positions count UTF-16 units, as every field's text does; a
// caret never stands between the two halves of a surrogate pair.
#pragma once

#include <cstddef>
#include <functional>
#include <string_view>

namespace rose {

// A field's selection: the end it started from and the caret's end (equal
// when nothing is selected).
struct FieldSelection {
    std::size_t anchor = 0;
    std::size_t caret = 0;
    friend bool operator==(const FieldSelection &, const FieldSelection &) = default;
};

// The selection after the caret moves one character forward or back in
// `text`. Without `extend` (Shift) a selection collapses to the side the
// caret moves to and the caret goes no further; otherwise the caret steps over
// one character (a surrogate pair is one), stopping at the text's ends, and
// with `extend` the anchor stays.
FieldSelection caretStep(std::u16string_view text, FieldSelection now, bool forward, bool extend);

// The width in pixels of `text` in the field's font.
using FieldMeasure = std::function<int(std::u16string_view)>;

// Where a drop at `x` pixels from the start of `text` goes in: the caret
// position whose left edge is nearest, the earlier of two as near. `measure`
// must grow with the text.
std::size_t dropPosition(std::u16string_view text, int x, const FieldMeasure &measure);

} // namespace rose
