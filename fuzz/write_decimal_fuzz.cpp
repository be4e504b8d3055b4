// Writing any double gives a short text of the allowed characters, and a
// finite value reads back to nearly itself with the same settings.
#include "calc/read_decimal.h"
#include "calc/write_decimal.h"

#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace {

using rose::NumberFormatSettings;

void check(double value, const NumberFormatSettings &settings) {
    const std::string text = rose::writeDecimal(value, settings);
    if (std::isnan(value)) {
        if (text != "Nan")
            std::abort();
        return;
    }
    if (std::isinf(value)) {
        if (text != (value > 0 ? "+Inf" : "-Inf"))
            std::abort();
        return;
    }
    if (text.empty() || text.size() > 22)
        std::abort();
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == '-' || c == 'E' || c == settings.decimalSeparator))
            std::abort();

    double back;
    try {
        back = rose::readDecimal(text, settings);
    } catch (const rose::EOverflow &) {
        // Only the largest doubles round up past the largest double.
        const std::string largest = std::string(value < 0 ? "-" : "") + "1" +
                                    settings.decimalSeparator + "79769313486232E308";
        if (text != largest)
            std::abort();
        return;
    }
    if (!std::isfinite(back))
        std::abort();
    const double magnitude = std::fabs(value);
    if (magnitude > 1e-300 && std::fabs(back - value) > 1e-14 * magnitude)
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size) {
    if (size != sizeof(double))
        return 0;
    std::uint64_t bits;
    std::memcpy(&bits, data, sizeof bits);
    const double value = std::bit_cast<double>(bits);
    check(value, NumberFormatSettings{'.', ','});
    check(value, NumberFormatSettings{',', '\xA0'});
    return 0;
}
