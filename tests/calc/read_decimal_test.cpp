/*
 * Checks readDecimal through tables of accepted texts, rejected texts and error messages, then
 * through length limits and random input. Each row carries its own separators, so the process-wide
 * settings play no part. Results are compared bit by bit, and some expected values are one unit
 * away from the nearest double, so a correctly rounding conversion would fail those rows.
 */
#include "calc/read_decimal.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfenv>
#include <cmath>
#include <cstdint>
#include <limits>
#include <random>
#include <string>
#include <string_view>

namespace rose {
namespace {

using namespace std::literals;

constexpr NumberFormatSettings kDefault{'.', ','};
constexpr NumberFormatSettings kSlovak{',', '\xA0'};
constexpr NumberFormatSettings kCommaBlank{',', ' '};
// With one character in both roles, a single point still reads as the decimal separator.
constexpr NumberFormatSettings kPointPoint{'.', '.'};

std::string nines(std::size_t count) {
    return std::string(count, '9');
}

// Bits compared, so that negative zero and the last unit count.
void expectSameDouble(double actual, double expected) {
    // Hexfloat output shows a difference in the last bit that rounded decimals would hide.
    EXPECT_EQ(std::bit_cast<std::uint64_t>(actual), std::bit_cast<std::uint64_t>(expected))
        << std::hexfloat << actual << " vs " << expected;
}

// Row names: the separators, then the text, as in PointAndComma_12_Point_5.
std::string separatorsName(const NumberFormatSettings &s) {
    return test::characterWord(s.decimalSeparator) + "And" +
           test::characterWord(s.thousandsSeparator);
}

// Names must be unique within a suite. The separators come first because the same text can occur
// under two settings, as "1.5.2" does among the rejected ones.
template <class Case> std::string caseName(const testing::TestParamInfo<Case> &info) {
    return separatorsName(info.param.settings) + '_' + test::rowName(info.param.text);
}

struct ReadCase {
    NumberFormatSettings settings;
    std::string text;
    double value;
};

// Lets PrintToString show a failing row as its text and separators.
std::ostream &operator<<(std::ostream &os, const ReadCase &c) {
    return os << '"' << c.text << "\" with '" << c.settings.decimalSeparator << "'/'"
              << c.settings.thousandsSeparator << '\'';
}

class ReadsValue : public testing::TestWithParam<ReadCase> {};

TEST_P(ReadsValue, GivesExactDouble) {
    const ReadCase &c = GetParam();
    SCOPED_TRACE(testing::PrintToString(c));
    expectSameDouble(readDecimal(c.text, c.settings), c.value);
}

// The length limit is 255 characters after trimming: 254 zeros and a 7 just fit, and a minus sign
// takes the place of one zero. Trimming removes control bytes such as \x01 as well as blanks. A
// NUL ends the text, so "12.5\0garbage" reads as 12.5; the s suffix keeps the bytes after the NUL
// in the string. Values too small for a double become zero with their sign kept, as -1e-400 does.
INSTANTIATE_TEST_SUITE_P(
    Table, ReadsValue,
    testing::Values(
        ReadCase{kDefault, "12.5", 12.5}, ReadCase{kDefault, "  12.5  ", 12.5},
        ReadCase{kDefault, "\t12.5\r\n", 12.5}, ReadCase{kDefault, "\n\v\f12.5\x01\x1f", 12.5},
        ReadCase{kDefault, "+5", 5.0}, ReadCase{kDefault, "-5", -5.0},
        ReadCase{kDefault, "007", 7.0}, ReadCase{kDefault, "-0", -0.0},
        ReadCase{kDefault, "5.", 5.0}, ReadCase{kDefault, ".5", 0.5},
        ReadCase{kDefault, "-.5", -0.5}, ReadCase{kDefault, "1e5", 100000.0},
        ReadCase{kDefault, "1E+05", 100000.0}, ReadCase{kDefault, "1e-5", 1e-5},
        // One unit in the last place below the double nearest to 1e308.
        ReadCase{kDefault, "1e308", 0x1.1ccf385ebc89fp+1023}, ReadCase{kDefault, "1e-320", 1e-320},
        ReadCase{kDefault, "4.9e-324", std::numeric_limits<double>::denorm_min()},
        ReadCase{kDefault, "1e-400", 0.0}, ReadCase{kDefault, "-1e-400", -0.0},
        ReadCase{kDefault, "1e-614", 0.0}, ReadCase{kDefault, "0e614", 0.0},
        ReadCase{kDefault, "1e0000000000000000000005", 100000.0},
        // One unit below the nearest double 3.141592653589793.
        ReadCase{kDefault, "3.141592653589793238", 0x1.921fb54442d17p+1},
        ReadCase{kDefault, nines(20), 0x1.5af1d78b58c41p+66}, // 1.0000000000000002e20
        ReadCase{kDefault, "1e25", 0x1.08b2a2c28029p+83},     // 9.999999999999999e24
        ReadCase{kDefault, "1e-23", 0x1.82db34012b252p-77},   // 1.0000000000000001e-23
        ReadCase{kDefault, std::string(254, '0') + "7", 7.0},
        ReadCase{kDefault, "-" + std::string(253, '0') + "7", -7.0},
        ReadCase{kDefault,
                 std::string(300, ' ') + std::string(254, '0') + "7" + std::string(300, '\t'), 7.0},
        ReadCase{kDefault, "12.5\0garbage"s, 12.5}, ReadCase{kSlovak, "12,5", 12.5},
        ReadCase{kSlovak, "1,5e3", 1500.0}, ReadCase{kSlovak, ",5", 0.5},
        ReadCase{kSlovak, "-,5", -0.5}, ReadCase{kSlovak, " 12,5\t", 12.5},
        ReadCase{kCommaBlank, "12", 12.0}, ReadCase{kCommaBlank, "12,5", 12.5},
        ReadCase{kPointPoint, "1.5", 1.5},
        // A blank as the decimal separator reads as the point before trimming.
        ReadCase{NumberFormatSettings{' ', ','}, "12 5", 12.5},
        // An empty separator item (NUL) matches nothing, but still forbids the point.
        ReadCase{NumberFormatSettings{'\0', '\0'}, "125e-1", 12.5}),
    caseName<ReadCase>);

enum class Error { NotANumber, Overflow };

struct RejectCase {
    NumberFormatSettings settings;
    std::string text;
    Error error;
};

// Borrows the printing of ReadCase; the 0.0 only fills the value, which is not printed.
std::ostream &operator<<(std::ostream &os, const RejectCase &c) {
    return os << ReadCase{c.settings, c.text, 0.0};
}

class Rejects : public testing::TestWithParam<RejectCase> {};

TEST_P(Rejects, WithTheRightError) {
    const RejectCase &c = GetParam();
    SCOPED_TRACE(testing::PrintToString(c));
    // EXPECT_THROW takes the exception type at compile time, so the row's error has to be turned
    // into a branch.
    if (c.error == Error::NotANumber)
        EXPECT_THROW(readDecimal(c.text, c.settings), EConvertError);
    else
        EXPECT_THROW(readDecimal(c.text, c.settings), EOverflow);
}

// Thousands separators are not skipped: "1,000" fails under the default settings. A blank in that
// role is not trimmed either, so " 12" fails with kCommaBlank although "12" reads. The UTF-8
// no-break space is two bytes and is not trimmed. The literal "\0" "12" is split because "\012"
// would be one octal escape; its leading NUL leaves an empty number. 255 zeros and a 7 make 256
// characters, one too many.
INSTANTIATE_TEST_SUITE_P(
    NotANumber, Rejects,
    testing::Values(
        RejectCase{kDefault, "", Error::NotANumber},
        RejectCase{kDefault, " \t\r\n", Error::NotANumber},
        RejectCase{kDefault, ".", Error::NotANumber}, RejectCase{kDefault, "+", Error::NotANumber},
        RejectCase{kDefault, "-", Error::NotANumber}, RejectCase{kDefault, "e5", Error::NotANumber},
        RejectCase{kDefault, ".e1", Error::NotANumber},
        RejectCase{kDefault, "1e", Error::NotANumber},
        RejectCase{kDefault, "1e+", Error::NotANumber},
        RejectCase{kDefault, "1e5.5", Error::NotANumber},
        RejectCase{kDefault, "1.5.2", Error::NotANumber},
        RejectCase{kDefault, "--5", Error::NotANumber},
        RejectCase{kDefault, "+-5", Error::NotANumber},
        RejectCase{kDefault, "- 5", Error::NotANumber},
        RejectCase{kDefault, "1 000", Error::NotANumber},
        RejectCase{kDefault, "12,5", Error::NotANumber},
        RejectCase{kDefault, "1,000", Error::NotANumber},
        RejectCase{kDefault, "0x10", Error::NotANumber},
        RejectCase{kDefault, "Inf", Error::NotANumber},
        RejectCase{kDefault, "NaN", Error::NotANumber},
        RejectCase{kDefault, "\xEF\xBC\x91\xEF\xBC\x92", Error::NotANumber}, // full-width 12
        RejectCase{kDefault, "\xD9\xA3", Error::NotANumber},                 // Arabic-Indic 3
        RejectCase{kDefault, "1e4x", Error::NotANumber},
        RejectCase{kDefault,
                   "\0"
                   "12"s,
                   Error::NotANumber},
        RejectCase{kDefault, std::string(255, '0') + "7", Error::NotANumber},
        RejectCase{kSlovak, "12.5", Error::NotANumber},
        RejectCase{kSlovak, "1,2,3", Error::NotANumber},
        RejectCase{kSlovak, "12,5\xC2\xA0", Error::NotANumber},
        RejectCase{kCommaBlank, " 12", Error::NotANumber},
        RejectCase{kCommaBlank, "12 ", Error::NotANumber},
        RejectCase{kPointPoint, "1.5.2", Error::NotANumber}),
    caseName<RejectCase>);

// Overflow covers more than large results. An exponent beyond 614 in either direction raises it
// whatever the digits, so 1e-615 and 0e615 are here while 1e-614 and 0e614 read as zero. It also
// comes before the check for trailing characters: "1e400x" overflows, whereas "1e4x" is not a
// number. 1.7976931348623157e308 is the largest double in decimal, yet the expected result is
// overflow.
INSTANTIATE_TEST_SUITE_P(Overflow, Rejects,
                         testing::Values(RejectCase{kDefault, "1e400x", Error::Overflow},
                                         RejectCase{kDefault, "1e309", Error::Overflow},
                                         RejectCase{kDefault, "1e400", Error::Overflow},
                                         RejectCase{kDefault, "-1e400", Error::Overflow},
                                         RejectCase{kDefault, "1.7976931348623157e308",
                                                    Error::Overflow},
                                         RejectCase{kDefault, "1e-615", Error::Overflow},
                                         RejectCase{kDefault, "0e615", Error::Overflow},
                                         RejectCase{kDefault, "1e" + nines(20), Error::Overflow},
                                         RejectCase{kDefault, "1e-" + nines(20), Error::Overflow},
                                         RejectCase{kSlovak, "1,5e400", Error::Overflow}),
                         caseName<RejectCase>);

struct MessageCase {
    NumberFormatSettings settings;
    std::string text;
    std::string message;
};

class ErrorMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(ErrorMessage, QuotesTheTextAsPassed) {
    const MessageCase &c = GetParam();
    try {
        // Reaching the next line means nothing was thrown. The catch takes the common base, so one
        // table serves both error types.
        readDecimal(c.text, c.settings);
        FAIL() << "no error for \"" << c.text << '"';
    } catch (const Exception &e) {
        EXPECT_EQ(e.message(), c.message);
    }
}

// The message quotes the untrimmed text, including what follows a NUL, although reading stops
// there. The overflow message quotes nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, ErrorMessage,
    testing::Values(MessageCase{kDefault, "", "\"\" is an invalid float"},
                    MessageCase{kDefault, "12,5", "\"12,5\" is an invalid float"},
                    MessageCase{kDefault, " \tabc \n", "\" \tabc \n\" is an invalid float"},
                    MessageCase{kDefault, "x\0tail"s, "\"x\0tail\" is an invalid float"s},
                    MessageCase{kSlovak, "12.5", "\"12.5\" is an invalid float"},
                    MessageCase{kDefault, "1e400", "Floating point overflow"}),
    caseName<MessageCase>);

TEST(ReadDecimal, OverflowLeavesNoStickyFlag) {
    // Flags left by earlier code would otherwise be mistaken for this call's.
    std::feclearexcept(FE_ALL_EXCEPT);
    EXPECT_THROW(readDecimal("1e400", kDefault), EOverflow);
#if defined(FE_OVERFLOW) // WebAssembly keeps no exception flags
    EXPECT_EQ(std::fetestexcept(FE_OVERFLOW), 0);
#endif
    expectSameDouble(readDecimal("12.5", kDefault), 12.5);
}

// The 255-byte limit, blanks not counted, and megabyte texts read in one pass.
TEST(ReadDecimal, LongTexts) {
    // 255 nines are about 1e255, well inside the range of a double; one more digit fails on
    // length, hence the conversion error and not an overflow.
    EXPECT_TRUE(std::isfinite(readDecimal(nines(255), kDefault)));
    EXPECT_THROW(readDecimal(nines(256), kDefault), EConvertError);
    const std::string blanks(1 << 20, ' ');
    expectSameDouble(readDecimal(blanks + "12.5" + blanks, kDefault), 12.5);
    EXPECT_THROW(readDecimal(blanks, kDefault), EConvertError);
    // Each text is 1,048,576 characters without blanks to trim, so it must fail on length or form.
    EXPECT_THROW(readDecimal(std::string(1 << 20, '5'), kDefault), EConvertError);
    EXPECT_THROW(readDecimal(std::string(1 << 20, '.'), kDefault), EConvertError);
    EXPECT_THROW(readDecimal(std::string(1 << 20, ','), kSlovak), EConvertError);
    EXPECT_THROW(readDecimal(std::string(1 << 20, ','), kPointPoint), EConvertError);
    // The length limit wins over the huge exponent here. With 253 nines the text is exactly 255
    // characters, so below the exponent counts and the error becomes overflow.
    EXPECT_THROW(readDecimal("1e" + std::string(1 << 20, '9'), kDefault), EConvertError);
    // Exponents of up to 253 digits, taken at their full value.
    EXPECT_THROW(readDecimal("1e" + std::string(253, '9'), kDefault), EOverflow);
    // Three leading characters, 249 zeros and three digits make 255. The zeros do not change the
    // exponent: 615 overflows and 614 gives zero.
    EXPECT_THROW(readDecimal("1e-" + std::string(249, '0') + "615", kDefault), EOverflow);
    expectSameDouble(readDecimal("1e-" + std::string(249, '0') + "614", kDefault), 0.0);
}

// Whatever the bytes, reading gives a finite number or one of its two errors.
TEST(ReadDecimal, RandomTextsGiveNumberOrError) {
    // The sv suffix keeps the characters after the embedded NUL, which would otherwise end the
    // alphabet.
    static constexpr std::string_view kAlphabet = "0123456789+-.,eE \t\0\xA0\xC2x"sv;
    // A fixed seed gives the same texts on every run with the same standard library.
    std::mt19937 random(20240611);
    std::uniform_int_distribution<std::size_t> length(0, 24);
    // The distribution includes its upper bound, hence the minus one.
    std::uniform_int_distribution<std::size_t> pick(0, kAlphabet.size() - 1);
    int numbers = 0;
    for (int i = 0; i < 20000; ++i) {
        std::string text;
        for (std::size_t n = length(random); n > 0; --n)
            text += kAlphabet[pick(random)];
        for (const NumberFormatSettings &settings : {kDefault, kSlovak}) {
            try {
                EXPECT_TRUE(std::isfinite(readDecimal(text, settings))) << text;
                // Reached only when nothing was thrown, so it counts successful reads under both
                // settings.
                ++numbers;
            } catch (const EConvertError &e) {
                EXPECT_EQ(e.message(), '"' + text + "\" is an invalid float");
            } catch (const EOverflow &) {
            }
        }
    }
    EXPECT_GT(numbers, 100); // the alphabet makes numbers often enough to matter
}

} // namespace
} // namespace rose
