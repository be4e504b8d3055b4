/*
 * Checks the caption built from the text of a field: shared rows are run once with a point and
 * once with a comma, and the errors of reading the number must come through unchanged.
 */
#include "calc/side_length.h"

#include "calc/read_decimal.h"
#include "tests/support/caption_rows.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rose {
namespace {

using test::kCaptionPrefix;
using test::withComma;

class Caption : public testing::TestWithParam<test::CaptionRow> {};

TEST_P(Caption, WithPoint) {
    const test::CaptionRow &c = GetParam();
    EXPECT_EQ(sideLengthCaption(c.field, NumberFormatSettings{'.', ','}),
              std::string(kCaptionPrefix) + c.number + "m.");
}

TEST_P(Caption, WithComma) {
    const test::CaptionRow &c = GetParam();
    // The same rows serve both formats: withComma is applied to the input and to the expected
    // number, so the caption must write with the separator it reads.
    EXPECT_EQ(sideLengthCaption(withComma(c.field), NumberFormatSettings{',', '\xA0'}),
              std::string(kCaptionPrefix) + withComma(c.number) + "m.");
}

INSTANTIATE_TEST_SUITE_P(Table, Caption, testing::ValuesIn(test::kCaptionRows),
                         [](const testing::TestParamInfo<test::CaptionRow> &row) {
                             return test::rowName(row.param.field);
                         });

// Spells out the UTF-8 bytes of one caption, independently of kCaptionPrefix; a field of 20 gives
// 5.
TEST(Caption, WholeTextForTwenty) {
    EXPECT_EQ(sideLengthCaption("20", NumberFormatSettings{}),
              "Strana z\xC3\xA1honu ma d\xC4\xBA\xC5\xBEku"
              "5m.");
}

TEST(Caption, ReadingErrorsPassThrough) {
    try {
        sideLengthCaption("abc", NumberFormatSettings{});
        FAIL();
    } catch (const EConvertError &e) {
        EXPECT_EQ(e.message(), "\"abc\" is an invalid float");
    }
    // An empty field is an error, not a zero length.
    EXPECT_THROW(sideLengthCaption("", NumberFormatSettings{}), EConvertError);
    try {
        sideLengthCaption("1e400", NumberFormatSettings{});
        FAIL();
    } catch (const EOverflow &e) {
        EXPECT_EQ(e.message(), "Floating point overflow");
    }
}

} // namespace
} // namespace rose
