#include "calc/write_decimal.h"

#include <algorithm>
#include <array>
#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>

namespace rose {
namespace {

constexpr int kSignificantDigits = 15;
// Past 15 integer digits the 16th alone decides the rounding.
constexpr int kRoundingDigit = 5;
// Raises the running fraction before rounding; shifts both thresholds.
constexpr double kBias = 0x1.00000000189aap-52;
// A quotient above this yields an integer digit.
constexpr double kIntegerThreshold = 1.0 - kBias;
// A fraction below this is scaled up by ten before its digits are taken.
constexpr double kScalingThreshold = 0.1 - kBias;

// Half a unit of the last of c fraction digits: 0.5 / 10^c, with 10^c built
// by repeated multiplication (exact up to 10^15).
constexpr std::array<double, kSignificantDigits + 1> kHalfUnit = [] {
    std::array<double, kSignificantDigits + 1> h{};
    double p = 1.0;
    for (auto &unit : h) {
        unit = 0.5 / p;
        p *= 10.0;
    }
    return h;
}();

// A fraction below kNoDigitLeft[r] stays below 1 through r more rounded
// multiplications by ten (each raises it by at most a factor 10 (1 + 2^-53)),
// so its r digits are all zeros and need not be computed one by one.
constexpr std::array<double, kSignificantDigits + 1> kNoDigitLeft = [] {
    std::array<double, kSignificantDigits + 1> t{};
    double p = 1.0;
    for (auto &limit : t) {
        limit = 0.9 / p;
        p *= 10.0;
    }
    return t;
}();

constexpr std::uint64_t kSignBit = std::uint64_t{1} << 63;
constexpr std::uint64_t kExponentBits = std::uint64_t{0x7FF} << 52;
constexpr std::uint64_t kSignificandBits = (std::uint64_t{1} << 52) - 1;

// The significant digits, most significant first, as values 0 to 9.
class DigitString {
public:
    void append(double digit) { digits_[count_++] = static_cast<char>(digit); }
    void appendZeros(int count) {
        std::fill_n(digits_.begin() + count_, count, 0);
        count_ += count;
    }

    // Adds one unit to the last digit. Returns true when the carry ran out of
    // the first digit (or the string was empty) and a new leading 1 was put
    // in front, which raises the decimal exponent by one.
    bool carry() {
        for (int i = count_ - 1; i >= 0; --i) {
            if (++digits_[i] < 10)
                return false;
            digits_[i] = 0;
        }
        std::copy_backward(digits_.begin(), digits_.begin() + count_, digits_.begin() + count_ + 1);
        digits_[0] = 1;
        ++count_;
        return true;
    }

    int size() const { return count_; }
    char operator[](int i) const { return digits_[i]; }

    // The length without trailing zeros.
    int significantSize() const {
        int n = count_;
        while (n > 0 && digits_[n - 1] == 0)
            --n;
        return n;
    }

private:
    // 15 digits plus one carried out of the first.
    std::array<char, kSignificantDigits + 1> digits_{};
    int count_ = 0;
};

double frac(double v) {
    return v - std::trunc(v);
}

char *putDigits(char *out, const DigitString &s, int from, int to) {
    for (int i = from; i < to; ++i)
        *out++ = static_cast<char>('0' + s[i]);
    return out;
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
    const double x = std::bit_cast<double>(bits & ~kSignBit);

    DigitString s;
    int exponent = 0;
    int fractionDigits = kSignificantDigits;

    // Integer digits from the quotients x, x/10, x/100, ... above the
    // threshold, each one division from the one before. Only the last 16 are
    // ever read; q(j) is kept in slot (j - 1) % 16.
    std::array<double, 16> ring;
    int n = 0;
    for (double q = x; q > kIntegerThreshold; q /= 10.0)
        ring[n++ % ring.size()] = q;
    const auto quotient = [&ring](int j) { return ring[(j - 1) % ring.size()]; };
    if (n >= 1) {
        exponent = n - 1;
        s.append(std::trunc(quotient(n)));
        for (int j = n - 1; j >= std::max(1, n - (kSignificantDigits - 1)); --j)
            s.append(std::trunc(quotient(j) - std::trunc(quotient(j + 1)) * 10.0));
        if (n <= kSignificantDigits) {
            fractionDigits = kSignificantDigits - n;
        } else {
            const double next = std::trunc(quotient(n - kSignificantDigits) -
                                           std::trunc(quotient(n - kSignificantDigits + 1)) * 10.0);
            if (next >= kRoundingDigit && s.carry())
                ++exponent;
        }
    }

    if (n <= kSignificantDigits) {
        double f = frac(x);
        if (n == 0 && f != 0.0) {
            while (f < kScalingThreshold) {
                f *= 10.0;
                --exponent;
            }
            --exponent;
        }
        const double half = kHalfUnit[fractionDigits];
        // Two roundings, product first: not f * (1 + B).
        const double raise = f * kBias;
        f = raise + f;
        if (f >= half)
            f += half;
        if (std::trunc(f) == 1.0) {
            if (s.carry())
                ++exponent;
            f = frac(f);
        }
        for (int left = fractionDigits; left > 0; --left) {
            f = frac(f);
            if (f < kNoDigitLeft[left]) {
                s.appendZeros(left);
                break;
            }
            f *= 10.0;
            s.append(std::trunc(f));
        }
    }

    // The longest texts have 22 characters, such as -0.0000123456789012346.
    std::array<char, 24> text;
    char *out = text.data();
    if (negative)
        *out++ = '-';
    const int m = s.size();
    const int z = s.significantSize();
    const char point = settings.decimalSeparator;
    if (exponent >= -5 && exponent <= m - 1) {
        if (exponent >= 0) {
            out = putDigits(out, s, 0, exponent + 1);
            if (z > exponent + 1) {
                *out++ = point;
                out = putDigits(out, s, exponent + 1, z);
            }
        } else {
            *out++ = '0';
            *out++ = point;
            out = std::fill_n(out, -exponent - 1, '0');
            out = putDigits(out, s, 0, z);
        }
    } else {
        out = putDigits(out, s, 0, 1);
        if (z > 1) {
            *out++ = point;
            out = putDigits(out, s, 1, z);
        }
        *out++ = 'E';
        if (exponent < 0)
            *out++ = '-';
        out = std::to_chars(out, text.data() + text.size(), std::abs(exponent)).ptr;
    }

    // Negative zero loses its sign. The test is on characters, so either
    // separator counts as a zero here.
    char *first = text.data();
    if (out - first > 1 && *first == '-' && std::all_of(first + 1, out, [&settings](char c) {
            return c == '0' || c == settings.decimalSeparator || c == settings.thousandsSeparator;
        }))
        ++first;
    return std::string(first, out);
}

} // namespace rose
