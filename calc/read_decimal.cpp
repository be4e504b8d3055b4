#include "calc/read_decimal.h"

#include "core/fp_mode.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <string>

namespace rose {
namespace {

// Longest number text accepted, blanks around it not counted.
constexpr std::size_t kMaxLength = 255;
// Larger scalings are done in two steps, the first by 10^306.
constexpr int kScaleStep = 306;
// p(308) is the last finite power of ten in the table.
constexpr int kMaxPower = 308;
// The written exponent stops growing here: any exponent this large overflows
// whatever the digits, and the count stays far from the int limit.
constexpr int kExponentCap = 100000;

// p(k) = p(k - 1) × 10, each product rounded on its own. From 10^25 on these
// drift from the doubles nearest to the powers; results depend on exactly
// these values.
constexpr std::array<double, kMaxPower + 1> kPowersOfTen = [] {
    std::array<double, kMaxPower + 1> p{};
    p[0] = 1.0;
    for (std::size_t k = 1; k < p.size(); ++k)
        p[k] = p[k - 1] * 10.0;
    return p;
}();

[[noreturn]] void notANumber(std::string_view text) {
    std::string message;
    message.reserve(text.size() + 22);
    message += '"';
    message += text;
    message += "\" is an invalid float";
    throw EConvertError(std::move(message));
}

[[noreturn]] void overflow() {
    resetFloatingPointMode();
    throw EOverflow("Floating point overflow");
}

double multiplyChecked(double value, double factor) {
    const double product = value * factor;
    if (std::isinf(product))
        overflow();
    return product;
}

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}
bool isDigit(char c) {
    return c >= '0' && c <= '9';
}
double digitValue(char c) {
    return static_cast<double>(c - '0');
}

// The number's text without the blanks around it and with its decimal
// separator turned into a point, ended by a NUL that stops every loop of the
// scan. Throws for a separator that can't stand in a number or a text too long.
class NumberText {
public:
    NumberText(std::string_view text, const NumberFormatSettings &settings) {
        const std::string_view whole = text.substr(0, text.find('\0'));
        const char decimal = settings.decimalSeparator;
        const char thousands = settings.thousandsSeparator;
        if (thousands != decimal && whole.find(thousands) != std::string_view::npos)
            notANumber(text);
        if (decimal != '.' && whole.find('.') != std::string_view::npos)
            notANumber(text);

        // The first decimal separator reads as a point. A point is no blank, so
        // trimming never passes it.
        const std::size_t point = whole.find(decimal);
        std::size_t begin = 0;
        std::size_t end = whole.size();
        while (begin < end && begin != point && isBlank(whole[begin]))
            ++begin;
        while (end > begin && end - 1 != point && isBlank(whole[end - 1]))
            --end;
        if (end - begin > kMaxLength)
            notANumber(text);

        const auto last = std::copy(whole.begin() + begin, whole.begin() + end, chars_.begin());
        *last = '\0';
        if (point != std::string_view::npos)
            chars_[point - begin] = '.';
    }

    const char *data() const { return chars_.data(); }

private:
    std::array<char, kMaxLength + 1> chars_;
};

// A number as written: its digits read as a whole number, and the power of
// ten that the fraction digits and the exponent give it.
struct Scanned {
    double value = 0.0;
    int power = 0;
    const char *rest = nullptr; // the first byte after the number
};

// Reads the sign, the digits and the exponent; throws when there are no
// digits or the exponent has none.
Scanned scanNumber(const char *s, std::string_view text) {
    bool negative = false;
    if (*s == '+' || *s == '-')
        negative = *s++ == '-';
    Scanned number;
    bool integerDigits = false;
    for (; isDigit(*s); ++s) {
        number.value = number.value * 10.0 + digitValue(*s);
        integerDigits = true;
    }
    int fractionDigits = 0;
    if (*s == '.') {
        for (++s; isDigit(*s); ++s) {
            number.value = number.value * 10.0 + digitValue(*s);
            ++fractionDigits;
        }
    }
    if (!integerDigits && fractionDigits == 0)
        notANumber(text);

    int exponent = 0;
    bool negativeExponent = false;
    if (*s == 'E' || *s == 'e') {
        ++s;
        if (*s == '+' || *s == '-')
            negativeExponent = *s++ == '-';
        if (!isDigit(*s))
            notANumber(text);
        for (; isDigit(*s); ++s)
            if (exponent < kExponentCap)
                exponent = exponent * 10 + (*s - '0');
    }
    number.power = negativeExponent ? -(exponent + fractionDigits) : exponent - fractionDigits;
    if (negative)
        number.value *= -1.0;
    number.rest = s;
    return number;
}

// value × 10^power through the table of powers, in two steps past 10^306.
double scaleByPowerOfTen(double value, int power) {
    const auto p = [](int k) { return kPowersOfTen[static_cast<std::size_t>(k)]; };
    int k = std::abs(power);
    if (k > kScaleStep) {
        value = power > 0 ? multiplyChecked(value, p(kScaleStep)) : value / p(kScaleStep);
        k -= kScaleStep;
    }
    if (k > kMaxPower)
        overflow();
    return power >= 0 ? multiplyChecked(value, p(k)) : value / p(k);
}

} // namespace

double readDecimal(std::string_view text, const NumberFormatSettings &settings) {
    const NumberText number(text, settings);
    const Scanned scanned = scanNumber(number.data(), text);
    const double value = scaleByPowerOfTen(scanned.value, scanned.power);
    // Trailing bytes count only after the scaling: an overflow wins.
    if (*scanned.rest != '\0')
        notANumber(text);
    return value;
}

} // namespace rose
