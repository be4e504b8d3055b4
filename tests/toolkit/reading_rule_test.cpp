// How each kind of control reads under each direction.
#include "toolkit/rules/reading_rule.h"

#include <gtest/gtest.h>

namespace rose {
namespace {

// Runs controlReading over one row for each of five control kinds. Under right-to-left, the three
// flags that vary by kind must match the row; under left-to-right, the same kind must come back
// with no flag set.
TEST(ReadingRule, RightToLeftReadsEveryControlRightToLeftAndMirrorsOnlyTheDialog) {
    struct Row {
        ControlKind kind;
        bool alignRight, leftScrollBar, mirrored;
    };
    for (const Row &row :
         {Row{ControlKind::Form, true, true, false}, Row{ControlKind::Label, true, false, false},
          Row{ControlKind::Field, true, true, false}, Row{ControlKind::Button, false, false, false},
          Row{ControlKind::Dialog, true, false, true}}) {
        const ControlReading rtl = controlReading(TextDirection::RightToLeft, row.kind);
        // Row has no column for this flag: it holds even for the button, whose other three stay
        // false.
        EXPECT_TRUE(rtl.rightToLeft);
        EXPECT_EQ(rtl.alignRight, row.alignRight);
        EXPECT_EQ(rtl.leftScrollBar, row.leftScrollBar);
        EXPECT_EQ(rtl.mirrored, row.mirrored);
        const ControlReading ltr = controlReading(TextDirection::LeftToRight, row.kind);
        EXPECT_FALSE(ltr.rightToLeft || ltr.alignRight || ltr.leftScrollBar || ltr.mirrored);
    }
}

} // namespace
} // namespace rose
