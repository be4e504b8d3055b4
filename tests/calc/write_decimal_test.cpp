/*
 * Checks the text writeDecimal gives for a double under chosen separators. Fixed rows pair a value
 * and settings with the exact text expected, and one parameterised test compares them, each row
 * named after its value. A second test needs no expected text: it turns random bit patterns into
 * doubles, checks the shape of each finite result, then reads it back with readDecimal under the
 * same settings and bounds the relative error. The rows thus pin digits, signs and the change to E
 * notation, while the random part reaches values no row lists.
 */
#include "calc/read_decimal.h"
#include "calc/write_decimal.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace rose {
namespace {

constexpr NumberFormatSettings kDefault{'.', ','};
// The thousands separator is a single byte, the no-break space of the ANSI code pages, not its
// two-byte UTF-8 form.
constexpr NumberFormatSettings kSlovak{',', '\xA0'};

constexpr double kInf = std::numeric_limits<double>::infinity();
constexpr double kNaN = std::numeric_limits<double>::quiet_NaN();

struct WriteCase {
    NumberFormatSettings settings;
    double value;
    std::string_view text;
};

// Hexfloat shows the exact double, so 3 and 3.0000000000000004 stay distinct in a failure trace
// where the default precision would print both as 3.
std::ostream &operator<<(std::ostream &os, const WriteCase &c) {
    return os << std::hexfloat << c.value << " with '" << c.settings.decimalSeparator << '\'';
}

// Row names: the value's shortest round-trip text, as in 2_Point_5 or
// 1e_Minus_06; a thousands separator other than the usual two is added.
std::string valueName(double value) {
    // NaNs are told apart by their bits: the top mantissa bit is set in a quiet one. The sign is
    // taken separately, so the three NaN rows get three names although all expect "Nan".
    const auto bits = std::bit_cast<std::uint64_t>(value);
    const std::string sign = std::signbit(value) ? "Minus_" : "";
    if (std::isnan(value))
        return sign + ((bits & 0x8000000000000) != 0 ? "QuietNan" : "SignallingNan");
    if (std::isinf(value))
        return sign + "Infinity";
    // The longest shortest-form double takes 24 characters, such as -2.2250738585072014e-308, so
    // 32 are enough.
    std::array<char, 32> text;
    const auto end = std::to_chars(text.data(), text.data() + text.size(), value).ptr;
    return test::rowName(
        std::string_view(text.data(), static_cast<std::size_t>(end - text.data())));
}

// GoogleTest refuses two rows of one suite with the same name. 1234567.5 occurs three times in the
// Comma rows, so the thousands separator has to tell two of them apart. The decimal separator is
// left out: rows that differ only in it must sit under different suite prefixes.
std::string writeCaseName(const testing::TestParamInfo<WriteCase> &info) {
    const char thousands = info.param.settings.thousandsSeparator;
    std::string name = valueName(info.param.value);
    if (thousands != kDefault.thousandsSeparator && thousands != kSlovak.thousandsSeparator)
        name += "_Thousands" + test::characterWord(thousands);
    return name;
}

class Writes : public testing::TestWithParam<WriteCase> {};

TEST_P(Writes, ExactText) {
    const WriteCase &c = GetParam();
    SCOPED_TRACE(testing::PrintToString(c));
    EXPECT_EQ(writeDecimal(c.value, c.settings), c.text);
}

// Rows on both sides of each rule. Texts carry at most 15 significant digits, except where a carry
// adds one: 999999999999999.5 becomes 1000000000000000, while 1e15 itself becomes 1E15. Rounding
// to a whole number first would be caught: 1234567890123454.75 must end in 45, but going through
// ...455 would give 46. The tie 2.384185791015625E-7 goes up to ...563, where half-to-even would
// give ...562. Just below a power of ten, 0.0999999999999998 collapses to 0.1, yet
// 0.0999999999999997 keeps its digits.
INSTANTIATE_TEST_SUITE_P(
    Point, Writes,
    testing::Values(
        WriteCase{kDefault, 5.0, "5"}, WriteCase{kDefault, 2.5, "2.5"},
        WriteCase{kDefault, -2.5, "-2.5"}, WriteCase{kDefault, 0.1, "0.1"},
        WriteCase{kDefault, 1.75, "1.75"}, WriteCase{kDefault, 0.325, "0.325"},
        WriteCase{kDefault, 1.0 / 3.0, "0.333333333333333"},
        WriteCase{kDefault, 2.0 / 3.0, "0.666666666666667"},
        WriteCase{kDefault, 0x1.3333333333334p-2, "0.3"}, // 0.1 + 0.2
        WriteCase{kDefault, 3.0000000000000004, "3"}, WriteCase{kDefault, 9.999999999999998, "10"},
        WriteCase{kDefault, 0.9999999999999999, "1"}, WriteCase{kDefault, 12345.678, "12345.678"},
        WriteCase{kDefault, -123456.789, "-123456.789"},
        WriteCase{kDefault, 12345678901234.5, "12345678901234.5"},
        WriteCase{kDefault, 123456789012345.6, "123456789012346"},
        WriteCase{kDefault, 999999999999999.4, "999999999999999"},
        WriteCase{kDefault, 999999999999999.5, "1000000000000000"},
        WriteCase{kDefault, 1e15, "1E15"}, WriteCase{kDefault, 1e16, "1E16"},
        WriteCase{kDefault, 1234567890123455.0, "1.23456789012346E15"},
        WriteCase{kDefault, 1234567890123454.75, "1.23456789012345E15"},
        WriteCase{kDefault, 123456789012345678.0, "1.23456789012346E17"},
        WriteCase{kDefault, 2.5e19, "2.5E19"}, WriteCase{kDefault, 1e-5, "0.00001"},
        WriteCase{kDefault, 1.5e-5, "0.000015"},
        WriteCase{kDefault, 0.00012345678901234567, "0.000123456789012346"},
        WriteCase{kDefault, 1.5e-6, "1.5E-6"}, WriteCase{kDefault, 1e-6, "1E-6"},
        WriteCase{kDefault, -1e-7, "-1E-7"},
        WriteCase{kDefault, 0x1p-22, "2.38418579101563E-7"}, // a tie at the 16th digit
        WriteCase{kDefault, 0.0999999999999999, "0.1"},
        WriteCase{kDefault, 0.0999999999999998, "0.1"},
        WriteCase{kDefault, 0.0999999999999997, "0.0999999999999997"},
        WriteCase{kDefault, 9.99999999999998e-6, "0.00001"},
        WriteCase{kDefault, 9.99999999999998e-7, "1E-6"},
        WriteCase{kDefault, 1.099999999999995, "1.1"},
        WriteCase{kDefault, 844.4306624645385, "844.430662464539"},
        WriteCase{kDefault, 1.932070211817405, "1.93207021181741"},
        WriteCase{kDefault, 3.2998344786986033e56, "3.29983447869861E56"},
        WriteCase{kDefault, 5.887225765912362e-236, "5.88722576591237E-236"},
        WriteCase{kDefault, 1e300, "1E300"}, WriteCase{kDefault, 1e-300, "1E-300"},
        WriteCase{kDefault, 0x1.fffffffffffffp+1023, "1.79769313486232E308"},
        WriteCase{kDefault, -0x1.fffffffffffffp+1023, "-1.79769313486232E308"},
        WriteCase{kDefault, 0x1p-1022, "2.2250738585072E-308"},
        WriteCase{kDefault, 1e-320, "9.99988867182683E-321"},
        WriteCase{kDefault, 0x1p-1074, "4.94065645841247E-324"}, WriteCase{kDefault, 0.0, "0"},
        WriteCase{kDefault, -0.0, "0"}, WriteCase{kDefault, kInf, "+Inf"},
        WriteCase{kDefault, -kInf, "-Inf"}, WriteCase{kDefault, kNaN, "Nan"},
        WriteCase{kDefault, -kNaN, "Nan"},
        WriteCase{kDefault, std::bit_cast<double>(std::uint64_t{0xFFF0000000000001}), "Nan"},
        // The longest texts.
        WriteCase{kDefault, -1.23456789012346e-308, "-1.23456789012346E-308"},
        WriteCase{kDefault, -0.0000123456789012346, "-0.0000123456789012346"}),
    writeCaseName);

// No text is grouped: 1234567.5 gives 1234567,5 whether the thousands separator is a no-break
// space, a space or a point.
INSTANTIATE_TEST_SUITE_P(
    Comma, Writes,
    testing::Values(WriteCase{kSlovak, 2.5, "2,5"}, WriteCase{kSlovak, -2.5, "-2,5"},
                    WriteCase{kSlovak, 1.5e-5, "0,000015"}, WriteCase{kSlovak, 1.5e-6, "1,5E-6"},
                    WriteCase{kSlovak, 1234567890123455.0, "1,23456789012346E15"},
                    WriteCase{kSlovak, 1e15, "1E15"}, WriteCase{kSlovak, 1e-6, "1E-6"},
                    WriteCase{kSlovak, 10.0, "10"}, WriteCase{kSlovak, kInf, "+Inf"},
                    WriteCase{kSlovak, kNaN, "Nan"}, WriteCase{kSlovak, -0.0, "0"},
                    WriteCase{kSlovak, 1234567.5, "1234567,5"},
                    WriteCase{NumberFormatSettings{',', ' '}, 1234567.5, "1234567,5"},
                    WriteCase{NumberFormatSettings{',', '.'}, 1234567.5, "1234567,5"},
                    // The sign rule looks at characters only: a digit used as
                    // the thousands separator counts as a zero.
                    WriteCase{NumberFormatSettings{'.', '5'}, -5.0, "5"}),
    writeCaseName);

// Compares with the ASCII range instead of calling std::isdigit, so the locale plays no part and a
// negative char is valid input.
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

// Shape of every finite text: an optional "-", no superfluous zeros, an
// exponent without "+" or leading zeros.
void expectWellFormed(std::string_view text, char point) {
    ASSERT_GE(text.size(), 1u);
    // The two longest forms both reach 22: sign, 16 characters of mantissa and E-308, or sign,
    // "0.", four zeros and 15 digits.
    ASSERT_LE(text.size(), 22u);
    std::string_view rest = text;
    if (rest.front() == '-')
        rest.remove_prefix(1);
    // Without an E, find gives npos and substr then keeps the whole rest as the mantissa; the
    // search for the point below relies on the same.
    const auto e = rest.find('E');
    std::string_view mantissa = rest.substr(0, e);
    if (e != std::string_view::npos) {
        std::string_view exponent = rest.substr(e + 1);
        if (!exponent.empty() && exponent.front() == '-')
            exponent.remove_prefix(1);
        // Must precede the checks after it: front() on an empty view is undefined, and all_of is
        // true for no characters at all.
        ASSERT_FALSE(exponent.empty()) << text;
        EXPECT_NE(exponent.front(), '0') << text;
        EXPECT_TRUE(std::ranges::all_of(exponent, isDigit)) << text;
    }
    const auto dot = mantissa.find(point);
    const std::string_view integer = mantissa.substr(0, dot);
    ASSERT_FALSE(integer.empty()) << text;
    EXPECT_TRUE(std::ranges::all_of(integer, isDigit)) << text;
    // A lone 0 may stand before the point, but 05 may not.
    EXPECT_TRUE(integer.size() == 1 || integer.front() != '0') << text;
    if (dot != std::string_view::npos) {
        const std::string_view fraction = mantissa.substr(dot + 1);
        ASSERT_FALSE(fraction.empty()) << text;
        EXPECT_NE(fraction.back(), '0') << text;
        EXPECT_TRUE(std::ranges::all_of(fraction, isDigit)) << text;
    }
}

// Random bit patterns: well-formed texts, and 15 digits that read back to
// within a few units of the 15th digit.
TEST(WriteDecimal, RandomDoublesAreWrittenCorrectly) {
    // The fixed seed and the standard's exact definition of this engine give the same values in
    // every run, so a failure can be repeated.
    std::mt19937_64 random(7);
    for (int i = 0; i < 200000; ++i) {
        // Random bits spread the values over all exponents, unlike a uniform range, which would
        // hardly produce small numbers.
        const double value = std::bit_cast<double>(random());
        if (!std::isfinite(value))
            continue;
        for (const NumberFormatSettings &settings : {kDefault, kSlovak}) {
            const std::string text = writeDecimal(value, settings);
            expectWellFormed(text, settings.decimalSeparator);
            const double magnitude = std::fabs(value);
            // Skips only the reading back; the shape of these extreme values has been checked
            // already.
            if (magnitude < 1e-300 || magnitude > 1e300)
                continue;
            const double back = readDecimal(text, settings);
            // The bound is relative: for 2.0 it is 2e-14, two units of the 15th digit, while
            // correct rounding is off by half a unit at most.
            EXPECT_LE(std::fabs(back - value), 1e-14 * magnitude) << text;
        }
    }
}

} // namespace
} // namespace rose
