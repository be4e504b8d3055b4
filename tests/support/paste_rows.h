// One table of pastes for every way into the field and every program: the
// field's text before (the paste goes at its end, or over all of it), what
// the clipboard holds, and what the field holds after. The Qt tests, the
// Win32 tests under wine and the browser tests read the same rows through
// each of their paste paths.
#pragma once

#include "toolkit/rules/field_policy.h"

#include <string>
#include <vector>

namespace rose::test {

struct PasteRow {
    const char *name; // also a test name: letters and digits only
    std::u16string before;
    bool overAll;
    std::u16string pasted;
    std::u16string after;
};

inline std::vector<PasteRow> pasteRows() {
    const std::u16string limit(kFieldPasteLimit, u'7');
    return {
        {"EndsAtNul", u"", false,
         std::u16string(u"56\0"
                        u"78",
                        5),
         u"56"},
        {"InsideTheText", u"a", false, u"12", u"a12"},
        // A spreadsheet's cell comes with its line end, and still reads as its number.
        {"ACellWithItsLineEnd", u"", false, u"12\r\n", u"12 "},
        {"EachLineBreakIsOneSpace", u"", false, u"1\n2\r3\r\n4\u00855\u20286\u20297\u000B8\u000C9",
         u"1 2 3 4 5 6 7 8 9"},
        {"BreaksInARowStayApart", u"", false, u"a\r\r\nb\n\nc", u"a  b  c"},
        // Beyond the Win32 control's default of 30,000: the letters that make it no number stay.
        {"LongerThanTheControlsDefault", u"", false, std::u16string(29998, u' ') + u"12abc",
         std::u16string(29998, u' ') + u"12abc"},
        {"AtTheLimit", u"", false, limit, limit},
        {"ALineEndCountsOnceAtTheLimit", u"", false, limit.substr(1) + u"\r\n",
         limit.substr(1) + u" "},
        {"OneMoreIsRefusedWhole", u"x", false, limit + u"7", u"x"},
        {"WithTheTextKeptIsRefusedWhole", u"x", false, limit, u"x"},
        {"ReplacingAllOfIt", u"x", true, limit, limit},
        {"AMegabyteIsRefusedWhole", u"12", false, std::u16string(1 << 20, u'7'), u"12"},
    };
}

} // namespace rose::test
