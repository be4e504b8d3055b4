#include "calc/side_length.h"

#include "calc/read_decimal.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace rose {
namespace {

constexpr std::string_view kPrefix = "Strana záhonu ma dĺžku";

struct CaptionCase {
    std::string field;
    std::string number; // between the prefix and "m."
};

std::string withComma(std::string text) {
    std::ranges::replace(text, '.', ',');
    return text;
}

class Caption : public testing::TestWithParam<CaptionCase> {};

TEST_P(Caption, WithPoint) {
    const CaptionCase &c = GetParam();
    EXPECT_EQ(sideLengthCaption(c.field, NumberFormatSettings{'.', ','}),
              std::string(kPrefix) + c.number + "m.");
}

TEST_P(Caption, WithComma) {
    const CaptionCase &c = GetParam();
    EXPECT_EQ(sideLengthCaption(withComma(c.field), NumberFormatSettings{',', '\xA0'}),
              std::string(kPrefix) + withComma(c.number) + "m.");
}

INSTANTIATE_TEST_SUITE_P(
    Table, Caption,
    testing::Values(CaptionCase{"20", "5"}, CaptionCase{"10", "2.5"}, CaptionCase{"7", "1.75"},
                    CaptionCase{"1", "0.25"}, CaptionCase{"12.5", "3.125"},
                    CaptionCase{"100.75", "25.1875"}, CaptionCase{"0.1", "0.025"},
                    CaptionCase{"0", "0"}, CaptionCase{"-0", "0"}, CaptionCase{"-8", "-2"},
                    CaptionCase{"0.000004", "1E-6"}, CaptionCase{"4000000000000000", "1E15"},
                    CaptionCase{"3999999999999998", "1000000000000000"},
                    CaptionCase{"1e308", "2.5E307"}, CaptionCase{"1e-323", "0"}),
    [](const testing::TestParamInfo<CaptionCase> &row) { return test::rowName(row.param.field); });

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
