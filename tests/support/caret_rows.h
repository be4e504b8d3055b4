// One table of caret steps for the field, over texts with surrogate pairs:
// the selection before (anchor, caret), the key (forward or back, with or
// without Shift) and the selection after. The rule's own test and the page's
// test in real browsers read the same rows.
#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace rose::test {

struct CaretRow {
    const char *name; // also a test name: letters and digits only
    std::u16string text;
    std::size_t anchor, caret;
    bool forward, extend;
    std::size_t anchorAfter, caretAfter;
};

// U+1F339 ROSE: two units, one character.
inline const std::u16string kRose = u"\U0001F339";

inline std::vector<CaretRow> caretRows() {
    return {
        {"RightMovesOne", u"12.5", 1, 1, true, false, 2, 2},
        {"LeftMovesOne", u"12.5", 2, 2, false, false, 1, 1},
        {"RightStopsAtTheEnd", u"12", 2, 2, true, false, 2, 2},
        {"LeftStopsAtTheStart", u"12", 0, 0, false, false, 0, 0},
        {"RightCollapsesToTheSelectionsEnd", u"12.5", 1, 3, true, false, 3, 3},
        {"RightCollapsesABackwardSelectionToItsEnd", u"12.5", 3, 1, true, false, 3, 3},
        {"LeftCollapsesToTheSelectionsStart", u"12.5", 3, 1, false, false, 1, 1},
        {"LeftCollapsesAForwardSelectionToItsStart", u"12.5", 0, 4, false, false, 0, 0},
        {"ShiftRightExtends", u"12.5", 1, 2, true, true, 1, 3},
        {"ShiftLeftShrinksAForwardSelection", u"12.5", 1, 3, false, true, 1, 2},
        {"ShiftLeftPassesTheAnchor", u"12.5", 2, 2, false, true, 2, 1},
        {"RightStepsOverAPair", u"1" + kRose + u"2", 1, 1, true, false, 3, 3},
        {"LeftStepsOverAPair", u"1" + kRose + u"2", 3, 3, false, false, 1, 1},
        {"ShiftRightTakesAPairWhole", kRose + kRose, 2, 2, true, true, 2, 4},
        {"ShiftLeftTakesAPairWhole", kRose, 2, 2, false, true, 2, 0},
        // A lone half of a pair is a character of its own.
        {"ALoneHighHalfIsOne",
         u"\xD83C"
         u"1",
         0, 0, true, false, 1, 1},
        {"ALoneLowHalfIsOne", u"1\xDF39", 2, 2, false, false, 1, 1},
    };
}

} // namespace rose::test
