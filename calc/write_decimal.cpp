#include "calc/write_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <string_view>

namespace rose {
namespace {

constexpr int kSignificantDigits = 15;
// Past 15 integer digits the 16th alone decides the rounding.
constexpr int kRoundingDigit = 5;
// Raises the running fraction before rounding; shifts both thresholds. It is
// the machine epsilon 2^-52 written with 11 significant digits,
// 2.2204460493e-16, taken to the nearest double and then one unit in the last
// place up. Kept to the bit, although a search of 50 million values found no
// text that the last unit changes: it only moves ties of f + f * kBias.
constexpr double kBias = 0x1.00000000189aap-52;
// A quotient above this yields an integer digit.
constexpr double kIntegerThreshold = 1.0 - kBias;
// A fraction below this is scaled up by ten before its digits are taken.
constexpr double kScalingThreshold = 0.1 - kBias;
// The fixed notation reaches down to 0.00001.
constexpr int kSmallestFixedExponent = -5;

// numerator / 10^c for c from 0 to 15, with 10^c built by repeated
// multiplication (exact up to 10^15).
constexpr std::array<double, kSignificantDigits + 1> dividedByPowersOfTen(double numerator) {
    std::array<double, kSignificantDigits + 1> table{};
    double p = 1.0;
    for (auto &entry : table) {
        entry = numerator / p;
        p *= 10.0;
    }
    return table;
}

// Half a unit of the last of c fraction digits.
constexpr auto kHalfUnit = dividedByPowersOfTen(0.5);

// A fraction below kNoDigitLeft[r] stays below 1 through r more rounded
// multiplications by ten (each raises it by at most a factor 10 (1 + 2^-53)),
// so its r digits are all zeros and need not be computed one by one.
constexpr auto kNoDigitLeft = dividedByPowersOfTen(0.9);

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kExponentBits = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kSignificandBits = (std::uint64_t{1} << 52) - 1;

// The significant digits, most significant first, as values 0 to 9.
class DigitString {
public:
    void append(double digit) { at(count_++) = static_cast<char>(digit); }
    void appendZeros(int count) {
        std::fill_n(digits_.data() + count_, count, 0);
        count_ += count;
    }

    // Adds one unit to the last digit. Returns true when the carry ran out of
    // the first digit (or the string was empty) and a new leading 1 was put
    // in front, which raises the decimal exponent by one.
    bool carry() {
        for (int i = count_ - 1; i >= 0; --i) {
            if (++at(i) < 10)
                return false;
            at(i) = 0;
        }
        std::copy_backward(digits_.data(), digits_.data() + count_, digits_.data() + count_ + 1);
        at(0) = 1;
        ++count_;
        return true;
    }

    int size() const { return count_; }
    char operator[](int i) const { return digits_[static_cast<std::size_t>(i)]; }

    // The length without trailing zeros.
    int significantSize() const {
        int n = count_;
        while (n > 0 && (*this)[n - 1] == 0)
            --n;
        return n;
    }

private:
    char &at(int i) { return digits_[static_cast<std::size_t>(i)]; }

    // 15 digits plus one carried out of the first.
    std::array<char, kSignificantDigits + 1> digits_{};
    int count_ = 0;
};

// The digit string and the power of ten of its first digit: the number is
// digits[0].digits[1]digits[2]... × 10^exponent.
struct Decimal {
    DigitString digits;
    int exponent = 0;

    void carry() {
        if (digits.carry())
            ++exponent;
    }
};

double frac(double v) {
    return v - std::trunc(v);
}

// Up to 15 integer digits from the quotients x, x/10, x/100, ... above the
// threshold, each one division from the one before; with more than 15 the
// 16th rounds the 15th. Returns how many quotients there were: the number of
// integer digits. Only the last 16 are ever read; q(j) is kept in slot
// (j - 1) % 16.
int appendIntegerDigits(double x, Decimal &d) {
    std::array<double, 16> ring;
    const auto slot = [&ring](int j) { return static_cast<std::size_t>(j - 1) % ring.size(); };
    int n = 0;
    for (double q = x; q > kIntegerThreshold; q /= 10.0)
        ring[slot(++n)] = q;
    if (n == 0)
        return 0;
    const auto quotient = [&ring, &slot](int j) { return ring[slot(j)]; };
    const auto digit = [&quotient](int j) {
        return std::trunc(quotient(j) - std::trunc(quotient(j + 1)) * 10.0);
    };
    d.exponent = n - 1;
    d.digits.append(std::trunc(quotient(n)));
    for (int j = n - 1; j >= std::max(1, n - (kSignificantDigits - 1)); --j)
        d.digits.append(digit(j));
    if (n > kSignificantDigits && digit(n - kSignificantDigits) >= kRoundingDigit)
        d.carry();
    return n;
}

// The remaining digits from the fraction of x, rounded at the last of them.
// A number below 1 is first scaled up to its first significant digit.
void appendFractionDigits(double x, int count, bool scale, Decimal &d) {
    double f = frac(x);
    if (scale && f != 0.0) {
        while (f < kScalingThreshold) {
            f *= 10.0;
            --d.exponent;
        }
        --d.exponent;
    }
    const double half = kHalfUnit[static_cast<std::size_t>(count)];
    // Two roundings, product first: not f * (1 + B).
    const double raise = f * kBias;
    f = raise + f;
    if (f >= half)
        f += half;
    if (std::trunc(f) == 1.0) {
        d.carry();
        f = frac(f);
    }
    for (int left = count; left > 0; --left) {
        f = frac(f);
        if (f < kNoDigitLeft[static_cast<std::size_t>(left)]) {
            d.digits.appendZeros(left);
            break;
        }
        f *= 10.0;
        d.digits.append(std::trunc(f));
    }
}

// The 15 significant digits of a finite magnitude (16 after a carry out of
// the first), from the fixed sequence of double operations that decides them.
Decimal significantDigits(double x) {
    Decimal d;
    const int n = appendIntegerDigits(x, d);
    if (n <= kSignificantDigits)
        appendFractionDigits(x, kSignificantDigits - n, n == 0, d);
    return d;
}

// Plain positional notation, from 0.00001 up to the last digit of the string.
bool usesFixedNotation(const Decimal &d) {
    return d.exponent >= kSmallestFixedExponent && d.exponent <= d.digits.size() - 1;
}

char *putDigits(char *out, const DigitString &s, int from, int to) {
    for (int i = from; i < to; ++i)
        *out++ = static_cast<char>('0' + s[i]);
    return out;
}

// The first `integer` digits, then the separator and the rest when any of the
// rest is not zero.
char *putMantissa(char *out, const DigitString &s, int integer, char point) {
    out = putDigits(out, s, 0, integer);
    const int z = s.significantSize();
    if (z > integer) {
        *out++ = point;
        out = putDigits(out, s, integer, z);
    }
    return out;
}

char *putFixed(char *out, const Decimal &d, char point) {
    if (d.exponent >= 0)
        return putMantissa(out, d.digits, d.exponent + 1, point);
    *out++ = '0';
    *out++ = point;
    out = std::fill_n(out, -d.exponent - 1, '0');
    return putDigits(out, d.digits, 0, d.digits.significantSize());
}

char *putExponentForm(char *out, char *end, const Decimal &d, char point) {
    out = putMantissa(out, d.digits, 1, point);
    *out++ = 'E';
    if (d.exponent < 0)
        *out++ = '-';
    return std::to_chars(out, end, std::abs(d.exponent)).ptr;
}

// Negative zero loses its sign. The test is on characters, so either
// separator counts as a zero here.
bool isSignedZero(std::string_view text, const NumberFormatSettings &settings) {
    return text.size() > 1 && text.front() == '-' &&
           std::all_of(text.begin() + 1, text.end(), [&settings](char c) {
               return c == '0' || c == settings.decimalSeparator ||
                      c == settings.thousandsSeparator;
           });
}

} // namespace

std::string writeDecimal(double value, const NumberFormatSettings &settings) {
    const auto bits = std::bit_cast<std::uint64_t>(value);
    if ((bits & kExponentBits) == kExponentBits) {
        if ((bits & kSignificandBits) != 0)
            return "Nan";
        return (bits & kSignBit) != 0 ? "-Inf" : "+Inf";
    }
    const bool negative = (bits & kSignBit) != 0;
    const Decimal d = significantDigits(std::bit_cast<double>(bits & ~kSignBit));

    // The longest texts have 22 characters, such as -0.0000123456789012346.
    std::array<char, 24> text;
    char *out = text.data();
    if (negative)
        *out++ = '-';
    const char point = settings.decimalSeparator;
    out = usesFixedNotation(d) ? putFixed(out, d, point)
                               : putExponentForm(out, text.data() + text.size(), d, point);

    std::string_view written(text.data(), static_cast<std::size_t>(out - text.data()));
    if (isSignedZero(written, settings))
        written.remove_prefix(1);
    return std::string(written);
}

} // namespace rose
