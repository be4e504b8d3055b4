// The bytes of a log report, with either system's line ending.
#include "core/debug_log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rose {
namespace {

TEST(LogReportText, EveryLineEndsWithTheSystemsEnding) {
    const std::vector<std::string> lines{"Error", "  Stack trace:"};
    EXPECT_EQ(logReportText(lines, "\r\n", ""), "Error\r\n  Stack trace:\r\n");
    EXPECT_EQ(logReportText(lines, "\n", ""), "Error\n  Stack trace:\n");
}

// The owed text goes in front of the first line exactly as given, so a report can finish an ending
// that was cut in half.
TEST(LogReportText, StartsWithWhatAnEarlierCutOwes) {
    const std::vector<std::string> lines{"next"};
    EXPECT_EQ(logReportText(lines, "\r\n", "\n"), "\nnext\r\n");
}

struct OwedRow {
    const char *written;
    const char *ending;
    // The part of the ending still missing after the written text: with CR LF, "b\r" owes only
    // "\n", "se" owes both characters, and a finished line owes nothing. Passed on as the last
    // argument of logReportText, it keeps two reports from sharing a line.
    const char *owed;
};

class LogEndingOwed : public testing::TestWithParam<OwedRow> {};

TEST_P(LogEndingOwed, NextReportStartsOnANewLine) {
    const OwedRow &row = GetParam();
    EXPECT_EQ(logEndingOwed(row.written, row.ending), row.owed);
}

INSTANTIATE_TEST_SUITE_P(Rows, LogEndingOwed,
                         testing::Values(OwedRow{"a\r\n", "\r\n", ""},
                                         OwedRow{"a\r\nse", "\r\n", "\r\n"},
                                         OwedRow{"a\r\nb\r", "\r\n", "\n"},
                                         OwedRow{"a\n", "\n", ""}, OwedRow{"a\nse", "\n", "\n"}));

} // namespace
} // namespace rose
