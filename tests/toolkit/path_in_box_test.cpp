#include "toolkit/rules/path_in_box.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <string_view>

namespace {

// Code points of UTF-8 text: the width of a text set in a font where every
// character is one unit wide.
std::size_t units(std::string_view text) {
    std::size_t n = 0;
    for (const char c : text)
        n += (static_cast<unsigned char>(c) & 0xC0) != 0x80;
    return n;
}

struct PathRow {
    const char *name;
    const char *path; // as the system names it
    const char *separators;
    std::size_t width; // in units
    const char *shown; // without the lead
};

void PrintTo(const PathRow &row, std::ostream *out) {
    *out << row.name;
}

class PathInBox : public testing::TestWithParam<PathRow> {};

TEST_P(PathInBox, ShortenedInTheMiddle) {
    const PathRow &row = GetParam();
    const std::string lead = "Cannot open file: ";
    const auto fits = [&](std::string_view text) { return units(text) <= row.width; };
    const std::string shown = rose::fitPathInBox(lead, row.path, row.separators, fits);
    EXPECT_EQ(shown, lead + row.shown);
    EXPECT_LE(units(shown), row.width);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, PathInBox,
    testing::Values(
        PathRow{"FitsWhole", "/tmp/rose.log", "/", 40, "/tmp/rose.log"},
        PathRow{"ExactlyFits", "/tmp/abcdefgh/rose.log", "/", 40, "/tmp/abcdefgh/rose.log"},
        PathRow{"FolderShortened", "/home/user/aaaaaaaaaaaaaaaaaaaa/bbbbbbbbbbbbbbbb/rose.log", "/",
                40, "/home/user/a\u2026/rose.log"},
        PathRow{"WindowsSeparators", "C:\\Users\\aaaaaaaaaaaaaaaaaaaaaaaa\\rose.log", "\\:", 36,
                "C:\\Users\u2026\\rose.log"},
        PathRow{"DriveOnly", "Q:rrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrrr.log", "\\:", 36,
                "\u2026rrrrrrrrrrrrr.log"},
        PathRow{"NoCharacterSplit",
                "/\u0160\u0160\u0160\u0160\u0160\u0160\u0160\u0160\u0160\u0160"
                "\u0160\u0160\u0160\u0160\u0160\u0160/z\u00E1hon.log",
                "/", 32, "/\u0160\u0160\u2026/z\u00E1hon.log"},
        PathRow{"NameTooLongKeepsItsEnd",
                "/tmp/nnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnnn.log", "/", 30,
                "\u2026nnnnnnn.log"},
        // The controls of a path are shown as escapes, the bidirectional ones
        // too, so that the box names the real file.
        PathRow{"ControlsEscaped", "/tmp/line\nbreak\x1B[31m\u202Egol.exe", "/", 61,
                "/tmp/line\\u000Abreak\\u001B[31m\\u202Egol.exe"},
        // A shortened path is cut between its characters, never inside the
        // escape that shows one: in the folder, in the name, and a Windows
        // separator is never taken from an escape's backslash.
        PathRow{"FolderCutBeforeAnEscape",
                "/ab\x1B\x1B\x1B\x1B"
                "cdefgh/name.log",
                "/", 38, "/ab\\u001B\u2026/name.log"},
        PathRow{"NameCutAfterAnEscape", "/tmp/\x1B[31mRRRRRRRRRRRRRRRRRRRR.log", "/", 49,
                "\u2026[31mRRRRRRRRRRRRRRRRRRRR.log"},
        PathRow{"EscapeInAWindowsName",
                "C:\\Users\\aaaaaaaaaaaaaaaaaaaaaaaa\\a\x01"
                "b.log",
                "\\:", 40, "C:\\Users\u2026\\a\\u0001b.log"}),
    [](const testing::TestParamInfo<PathRow> &row) { return std::string(row.param.name); });

TEST(PathInBoxWidth, InsideTheScreen) {
    EXPECT_EQ(rose::pathBoxTextWidth(1920), 400);
    EXPECT_EQ(rose::pathBoxTextWidth(800), 300);
    EXPECT_EQ(rose::pathBoxTextWidth(100), 200);
}

} // namespace
