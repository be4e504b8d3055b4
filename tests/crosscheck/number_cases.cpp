// Prints the results of reading and writing decimal numbers for a seeded
// series of random cases, one line per case. The same program built for two
// systems must print the same bytes; tests/crosscheck/compare.sh compares them.
//
//   number_cases SEED COUNT FILE
#include "calc/read_decimal.h"
#include "calc/write_decimal.h"
#include "core/exceptions.h"
#include "core/fp_mode.h"

#include <bit>
#include <cinttypes>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <string_view>

namespace {

using rose::NumberFormatSettings;

constexpr NumberFormatSettings kDefault{'.', ','};
constexpr NumberFormatSettings kSlovak{',', '\xA0'};

// The generator's output is fixed by the standard; the library's
// distributions are not, so every choice is made from raw bits here.
class Cases {
public:
    explicit Cases(std::uint64_t seed) : bits_(seed) {}

    std::uint64_t next() { return bits_(); }
    std::uint64_t below(std::uint64_t n) { return next() % n; }

    double value() {
        switch (below(4)) {
        case 0: // any bit pattern: subnormals, infinities and NaN included
            return std::bit_cast<double>(next());
        case 1: { // a fraction of a few digits, like a typed length
            const double whole = static_cast<double>(below(1000000));
            return whole / static_cast<double>(std::uint64_t{1} << below(12));
        }
        case 2: { // a magnitude anywhere from 1e-30 to 1e30
            double v = static_cast<double>(next() >> 11) * 0x1p-53;
            const int scale = static_cast<int>(below(61)) - 30;
            for (int i = 0; i < (scale < 0 ? -scale : scale); ++i)
                v = scale < 0 ? v / 10.0 : v * 10.0;
            return below(2) ? -v : v;
        }
        default: // around the layout's boundaries: 1e15 and 1e-5
            return (below(2) ? 1e15 : 1e-5) *
                   (1.0 + (static_cast<double>(below(2001)) - 1000.0) * 0x1p-52);
        }
    }

    // The text with a few random edits from characters that matter to reading.
    std::string edited(std::string text) {
        static constexpr std::string_view kAlphabet = "0123456789.,eE+- \t\xA0x";
        const std::uint64_t edits = below(3);
        for (std::uint64_t e = 0; e < edits; ++e) {
            const char c = kAlphabet[below(kAlphabet.size())];
            const std::size_t at = below(text.size() + 1);
            switch (below(3)) {
            case 0:
                text.insert(at, 1, c);
                break;
            case 1:
                if (at < text.size())
                    text.erase(at, 1);
                break;
            default:
                if (at < text.size())
                    text[at] = c;
                break;
            }
        }
        return text;
    }

private:
    std::mt19937_64 bits_;
};

void appendRead(std::string &line, std::string_view text, const NumberFormatSettings &settings) {
    char out[32];
    try {
        const double v = rose::readDecimal(text, settings);
        std::snprintf(out, sizeof out, " %016" PRIx64, std::bit_cast<std::uint64_t>(v));
        line += out;
    } catch (const rose::Exception &e) {
        line += ' ';
        line += e.ClassName();
        line += ':';
        line += e.message();
    }
}

} // namespace

int main(int argc, char **argv) {
    if (argc != 4) {
        std::fputs("usage: number_cases SEED COUNT FILE\n", stderr);
        return 2;
    }
    // Binary mode: no system may change the line ends.
    std::FILE *out = std::fopen(argv[3], "wb");
    if (!out) {
        std::perror(argv[3]);
        return 2;
    }
    rose::setFloatingPointMode();
    Cases cases(std::strtoull(argv[1], nullptr, 10));
    const unsigned long long count = std::strtoull(argv[2], nullptr, 10);
    std::string line;
    for (unsigned long long i = 0; i < count; ++i) {
        const double value = cases.value();
        const std::string plain = rose::writeDecimal(value, kDefault);
        const std::string slovak = rose::writeDecimal(value, kSlovak);
        const std::string typed = cases.edited(cases.below(2) ? plain : slovak);
        line.assign(plain).append(" ").append(slovak);
        for (const auto *settings : {&kDefault, &kSlovak}) {
            appendRead(line, plain, *settings);
            appendRead(line, slovak, *settings);
            appendRead(line, typed, *settings);
        }
        line += '\n';
        std::fwrite(line.data(), 1, line.size(), out);
    }
    return std::fclose(out) == 0 ? 0 : 1;
}
