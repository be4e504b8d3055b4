// Reading any bytes gives a finite double close to what the C library reads
// from the same number, or EConvertError with the text quoted, or EOverflow.
#include "calc/read_decimal.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

namespace {

using rose::NumberFormatSettings;

bool isBlank(char c) {
    return static_cast<unsigned char>(c) <= 32;
}

// The accepted text as the C library reads it: blanks trimmed, the decimal
// separator turned into a point.
double libraryValue(std::string_view text, char decimal) {
    text = text.substr(0, text.find('\0'));
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    std::string number(text);
    std::ranges::replace(number, decimal, '.');
    return std::strtod(number.c_str(), nullptr);
}

void check(std::string_view text, const NumberFormatSettings &settings) {
    try {
        const double value = rose::readDecimal(text, settings);
        if (!std::isfinite(value))
            std::abort();
        const double magnitude = std::fabs(value);
        // 255 digits each rounded once, then two scalings: far inside 1e-13.
        if (magnitude > 1e-290 && magnitude < 1e300 &&
            std::fabs(value - libraryValue(text, settings.decimalSeparator)) > 1e-13 * magnitude)
            std::abort();
    } catch (const rose::EConvertError &e) {
        if (e.message() != '"' + std::string(text) + "\" is an invalid float")
            std::abort();
    } catch (const rose::EOverflow &e) {
        if (e.message() != "Floating point overflow")
            std::abort();
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    check(text, NumberFormatSettings{'.', ','});
    check(text, NumberFormatSettings{',', '\xA0'});
    return 0;
}
