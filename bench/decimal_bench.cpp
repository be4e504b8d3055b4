// Reading and writing decimal numbers against the C and C++ libraries'
// routines, on the same inputs. Each benchmark runs a whole set of inputs per
// iteration; items/s counts single calls.
#include "calc/read_decimal.h"
#include "calc/write_decimal.h"

#include <benchmark/benchmark.h>

#include <bit>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

namespace {

using rose::NumberFormatSettings;

// The input texts use a point, as strtod expects in the C locale a program starts in, so both
// readers can take the same strings.
constexpr NumberFormatSettings kSettings{'.', ','};

// Fence lengths as typed, and the side lengths written for them.
const std::vector<std::string> kTypicalTexts = {"20", "12.5", "100.75", "7", "1"};
const std::vector<double> kTypicalValues = {20.0, 12.5,  100.75,  7.0,  1.0,
                                            5.0,  3.125, 25.1875, 1.75, 0.25};

// Edge cases of reading: blanks on both sides, leading zeros, no digits on one side of the point,
// and an exponent padded with zeros. 1e-320 and 4.9e-324 are subnormal, 1e-400 is too small for a
// double, and the twenty nines do not fit in 64 bits.
const std::vector<std::string> kTableTexts = {"12.5",
                                              " 12.5\t",
                                              "-5",
                                              "007",
                                              "5.",
                                              ".5",
                                              "1e5",
                                              "1E+05",
                                              "1e-5",
                                              "1e308",
                                              "1e-320",
                                              "4.9e-324",
                                              "1e-400",
                                              "3.141592653589793238",
                                              "99999999999999999999",
                                              "1e25",
                                              "1e-23",
                                              "1e0000000000000000000005"};

// Many of these sit where fifteen-digit output changes form. With %.15g, 9.999999999999998 rounds
// up to 10, and 999999999999999.5 rounds up to 1e+15 while 999999999999999.4 stays
// 999999999999999. The end of the list holds the largest finite double, the smallest normal and
// subnormal ones, and both zeros.
const std::vector<double> kTableValues = {5.0,
                                          2.5,
                                          -2.5,
                                          0.1,
                                          1.75,
                                          0.325,
                                          1.0 / 3.0,
                                          2.0 / 3.0,
                                          0.1 + 0.2,
                                          3.0000000000000004,
                                          9.999999999999998,
                                          0.9999999999999999,
                                          12345.678,
                                          -123456.789,
                                          12345678901234.5,
                                          123456789012345.6,
                                          999999999999999.4,
                                          999999999999999.5,
                                          1e15,
                                          1e16,
                                          1234567890123455.0,
                                          1234567890123454.75,
                                          123456789012345678.0,
                                          2.5e19,
                                          1e-5,
                                          1.5e-5,
                                          0.00012345678901234567,
                                          1.5e-6,
                                          1e-6,
                                          -1e-7,
                                          0x1p-22,
                                          0.0999999999999999,
                                          9.99999999999998e-7,
                                          1.099999999999995,
                                          844.4306624645385,
                                          1.932070211817405,
                                          3.2998344786986033e56,
                                          5.887225765912362e-236,
                                          1e300,
                                          1e-300,
                                          0x1.fffffffffffffp+1023,
                                          0x1p-1022,
                                          1e-320,
                                          0x1p-1074,
                                          0.0,
                                          -0.0};

// Finite doubles with uniformly random bits: magnitudes all over the range.
std::vector<double> randomBitValues() {
    // The fixed seed gives the same values in every run, so timings of separate runs compare the
    // same work.
    std::mt19937_64 random(42);
    std::vector<double> values;
    while (values.size() < 1024) {
        // Taking the 64 bits as a double makes the exponent uniform rather than the value. About
        // one pattern in 2048 is an infinity or a NaN and is dropped, so the loop counts kept
        // values, not draws.
        const double v = std::bit_cast<double>(random());
        if (std::isfinite(v))
            values.push_back(v);
    }
    return values;
}

// Random lengths as a user might type them: up to a few thousand metres.
std::vector<double> randomLengths() {
    std::mt19937_64 random(42);
    // The standard leaves this distribution's algorithm open, so the same seed may give other
    // lengths under another standard library.
    std::uniform_real_distribution<double> length(0.0, 5000.0);
    std::vector<double> values(1024);
    for (double &v : values)
        v = length(random);
    return values;
}

const std::vector<double> kRandomBitValues = randomBitValues();
const std::vector<double> kRandomLengths = randomLengths();

// The texts come from writeDecimal, so a change in how it writes also changes what the
// RandomLengths reading benchmarks read.
std::vector<std::string> asTexts(const std::vector<double> &values) {
    std::vector<std::string> texts;
    for (const double v : values)
        texts.push_back(rose::writeDecimal(v, kSettings));
    return texts;
}

// Objects at namespace scope in one file are initialised from top to bottom, so this must stay
// below kRandomLengths; above it, the vector would be read before it is built.
const std::vector<std::string> kRandomLengthTexts = asTexts(kRandomLengths);

// Times fn over the whole set in each iteration, so a single very short call is not measured
// alone. Results compare only between benchmarks given the same set.
template <class Inputs, class Fn>
void runAll(benchmark::State &state, const Inputs &inputs, Fn fn) {
    for (auto _ : state)
        for (const auto &input : inputs)
            fn(input);
    // Set after the loop, when the iteration count is final: 1000 iterations over the five typical
    // texts count as 5000 items. The cast keeps the product signed, as iterations() is.
    state.SetItemsProcessed(state.iterations() * static_cast<std::int64_t>(inputs.size()));
}

// Reading.

void readOurs(const std::string &text) {
    // Without DoNotOptimize the compiler could drop a call whose result nobody uses, and the loop
    // would time nothing.
    benchmark::DoNotOptimize(rose::readDecimal(text, kSettings));
}
void readStrtod(const std::string &text) {
    // With no end pointer strtod does not tell where it stopped, so for " 12.5\t" it gives 12.5
    // and the trailing tab goes unnoticed.
    benchmark::DoNotOptimize(std::strtod(text.c_str(), nullptr));
}

void BM_Read_Typical(benchmark::State &s) {
    runAll(s, kTypicalTexts, readOurs);
}
void BM_Strtod_Typical(benchmark::State &s) {
    runAll(s, kTypicalTexts, readStrtod);
}
void BM_Read_Table(benchmark::State &s) {
    runAll(s, kTableTexts, readOurs);
}
void BM_Strtod_Table(benchmark::State &s) {
    runAll(s, kTableTexts, readStrtod);
}
void BM_Read_RandomLengths(benchmark::State &s) {
    runAll(s, kRandomLengthTexts, readOurs);
}
void BM_Strtod_RandomLengths(benchmark::State &s) {
    runAll(s, kRandomLengthTexts, readStrtod);
}

// A number padded with blanks to the given size: time grows linearly.
void BM_Read_LongText(benchmark::State &s) {
    // Half the size goes on each side: for 65536, 32768 blanks, then the four characters of the
    // number, then 32768 blanks.
    const std::string blanks(static_cast<std::size_t>(s.range(0)) / 2, ' ');
    const std::vector<std::string> text = {blanks + "12.5" + blanks};
    runAll(s, text, readOurs);
    // Counts the blanks only; the four characters of the number are left out, which hardly matters
    // at these sizes.
    s.SetBytesProcessed(s.iterations() * s.range(0));
}

// Writing.

void writeOurs(double v) {
    benchmark::DoNotOptimize(rose::writeDecimal(v, kSettings));
}
void writeSnprintf(double v) {
    // Fifteen digits need at most 22 characters, as in -1.23456789012345e-300, plus the
    // terminating zero, so 32 is enough.
    char buffer[32];
    benchmark::DoNotOptimize(std::snprintf(buffer, sizeof buffer, "%.15g", v));
    // Building the string is part of the measured time, so this routine too ends with a text that
    // owns its characters.
    benchmark::DoNotOptimize(std::string(buffer));
}
void writeToChars(double v) {
    char buffer[32];
    // General format with precision 15 gives the same text as %.15g in the C locale. to_chars
    // writes no terminating zero, so the string is built from the returned end pointer.
    const auto end =
        std::to_chars(buffer, buffer + sizeof buffer, v, std::chars_format::general, 15).ptr;
    benchmark::DoNotOptimize(std::string(buffer, end));
}
// Writes the fewest digits that read back as the same double, which is a different task from
// rounding to fifteen: 0.1 + 0.2 gives 0.30000000000000004 here, but 0.3 with fifteen digits.
void writeToCharsShortest(double v) {
    char buffer[32];
    const auto end = std::to_chars(buffer, buffer + sizeof buffer, v).ptr;
    benchmark::DoNotOptimize(std::string(buffer, end));
}

void BM_Write_Typical(benchmark::State &s) {
    runAll(s, kTypicalValues, writeOurs);
}
void BM_Snprintf_Typical(benchmark::State &s) {
    runAll(s, kTypicalValues, writeSnprintf);
}
void BM_ToChars15_Typical(benchmark::State &s) {
    runAll(s, kTypicalValues, writeToChars);
}
void BM_ToCharsShortest_Typical(benchmark::State &s) {
    runAll(s, kTypicalValues, writeToCharsShortest);
}
void BM_Write_Table(benchmark::State &s) {
    runAll(s, kTableValues, writeOurs);
}
void BM_Snprintf_Table(benchmark::State &s) {
    runAll(s, kTableValues, writeSnprintf);
}
void BM_ToChars15_Table(benchmark::State &s) {
    runAll(s, kTableValues, writeToChars);
}
void BM_Write_RandomLengths(benchmark::State &s) {
    runAll(s, kRandomLengths, writeOurs);
}
void BM_Snprintf_RandomLengths(benchmark::State &s) {
    runAll(s, kRandomLengths, writeSnprintf);
}
void BM_ToChars15_RandomLengths(benchmark::State &s) {
    runAll(s, kRandomLengths, writeToChars);
}
// Only about 3 in 100 of these values lie between 1e-4 and 1e15, where %.15g needs no exponent, so
// this set mostly times numbers with large or small exponents.
void BM_Write_RandomBits(benchmark::State &s) {
    runAll(s, kRandomBitValues, writeOurs);
}
void BM_Snprintf_RandomBits(benchmark::State &s) {
    runAll(s, kRandomBitValues, writeSnprintf);
}
void BM_ToChars15_RandomBits(benchmark::State &s) {
    runAll(s, kRandomBitValues, writeToChars);
}

} // namespace

// Runs each benchmark five times and prints only the statistics over the runs, not the single
// ones. The expansion has no semicolon, so further settings can be chained onto it.
#define ROSE_BENCHMARK(fn) BENCHMARK(fn)->Repetitions(5)->ReportAggregatesOnly(true)

ROSE_BENCHMARK(BM_Read_Typical);
ROSE_BENCHMARK(BM_Strtod_Typical);
ROSE_BENCHMARK(BM_Read_Table);
ROSE_BENCHMARK(BM_Strtod_Table);
ROSE_BENCHMARK(BM_Read_RandomLengths);
ROSE_BENCHMARK(BM_Strtod_RandomLengths);
// The second size is 16 times the first, so linear reading shows as about 16 times the time and a
// steady byte rate.
ROSE_BENCHMARK(BM_Read_LongText)->Arg(1 << 16)->Arg(1 << 20);
ROSE_BENCHMARK(BM_Write_Typical);
ROSE_BENCHMARK(BM_Snprintf_Typical);
ROSE_BENCHMARK(BM_ToChars15_Typical);
ROSE_BENCHMARK(BM_ToCharsShortest_Typical);
ROSE_BENCHMARK(BM_Write_Table);
ROSE_BENCHMARK(BM_Snprintf_Table);
ROSE_BENCHMARK(BM_ToChars15_Table);
ROSE_BENCHMARK(BM_Write_RandomLengths);
ROSE_BENCHMARK(BM_Snprintf_RandomLengths);
ROSE_BENCHMARK(BM_ToChars15_RandomLengths);
ROSE_BENCHMARK(BM_Write_RandomBits);
ROSE_BENCHMARK(BM_Snprintf_RandomBits);
ROSE_BENCHMARK(BM_ToChars15_RandomBits);
