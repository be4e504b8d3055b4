// Where the field's caret goes for a backend whose field leaves it to the
// rules: the caret keys' steps, and the place of a drop.
#include "toolkit/rules/field_caret.h"

#include "tests/support/caret_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace rose {
namespace {

class CaretRows : public testing::TestWithParam<test::CaretRow> {};

TEST_P(CaretRows, StepsOneCharacterOrCollapses) {
    const test::CaretRow &row = GetParam();
    EXPECT_EQ(caretStep(row.text, {row.anchor, row.caret}, row.forward, row.extend),
              (FieldSelection{row.anchorAfter, row.caretAfter}));
}

INSTANTIATE_TEST_SUITE_P(Field, CaretRows, testing::ValuesIn(test::caretRows()),
                         [](const auto &row) { return std::string(row.param.name); });

// Every unit 10 px wide, a pair's two units 10 px together: the caret
// places are 10 px apart.
int tenEach(std::u16string_view text) {
    int width = 0;
    for (std::size_t i = 0; i < text.size(); ++i)
        width += text[i] >= 0xDC00 && text[i] <= 0xDFFF ? 0 : 10;
    return width;
}

struct DropRow {
    const char *name;
    std::u16string text;
    int x;
    std::size_t expected;
};

class DropRows : public testing::TestWithParam<DropRow> {};

TEST_P(DropRows, GoesToTheNearestCaretPlace) {
    const DropRow &row = GetParam();
    EXPECT_EQ(dropPosition(row.text, row.x, tenEach), row.expected);
}

INSTANTIATE_TEST_SUITE_P(
    Field, DropRows,
    testing::Values(DropRow{"EmptyText", u"", 30, 0}, DropRow{"LeftOfTheText", u"1234", -5, 0},
                    DropRow{"OnTheStart", u"1234", 0, 0},
                    DropRow{"NearerTheEarlier", u"1234", 14, 1},
                    DropRow{"NearerTheLater", u"1234", 16, 2},
                    DropRow{"HalfWayTakesTheEarlier", u"1234", 15, 1},
                    DropRow{"OnAPlace", u"1234", 30, 3}, DropRow{"PastTheEnd", u"1234", 90, 4},
                    DropRow{"BeforeAPair", u"1" + test::kRose + u"2", 14, 1},
                    DropRow{"NeverInsideAPair", u"1" + test::kRose + u"2", 16, 3},
                    DropRow{"AfterTheLastPair", u"1" + test::kRose + u"2", 26, 4},
                    DropRow{"PairsOnly", test::kRose + test::kRose + test::kRose, 21, 4},
                    DropRow{"LongText", std::u16string(30000, u'7'), 123456, 12346}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose
