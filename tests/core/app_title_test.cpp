/*
 * Checks how a window-independent title is cut from an executable's path: the folder goes first,
 * then the last extension. Table rows pass the separators explicitly, so Windows paths are tested
 * on any platform; a last test uses the path of the running program.
 */
#include "core/app_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char *name;
    const char *path;
    // A set of single characters, each of which ends the folder part: with "\\:", C:rose-bed.exe
    // loses its drive too.
    const char *separators;
    const char *title;
};

class AppTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(AppTitle, IsFileNameWithoutFolderAndLastExtension) {
    const auto &c = GetParam();
    EXPECT_EQ(rose::titleFromExecutablePath(c.path, c.separators), c.title);
}

// The order of the cuts matters: in /opt/a.b/rosebed the last point belongs to the folder, and
// cutting there first would leave "a". A name that is only an extension gives an empty title.
INSTANTIATE_TEST_SUITE_P(
    Paths, AppTitle,
    testing::Values(TitleCase{"LastExtensionOnly", "/opt/a.b/rose.bed", "/", "rose"},
                    TitleCase{"NoExtension", "/usr/bin/rose-bed", "/", "rose-bed"},
                    TitleCase{"PointInFolderOnly", "/opt/a.b/rosebed", "/", "rosebed"},
                    TitleCase{"ExtensionOnly", "/opt/.exe", "/", ""},
                    TitleCase{"NoFolder", "rose-bed", "/", "rose-bed"},
                    TitleCase{"WindowsPath", "C:\\Apps\\rose-bed.exe", "\\:", "rose-bed"},
                    TitleCase{"WindowsTwoExtensions", "C:\\a.b\\rose.bed.exe", "\\:", "rose.bed"},
                    TitleCase{"WindowsNoExtension", "C:\\Apps\\rosebed", "\\:", "rosebed"},
                    TitleCase{"WindowsExtensionOnly", "C:\\Apps\\.exe", "\\:", ""},
                    TitleCase{"WindowsDriveOnly", "C:rose-bed.exe", "\\:", "rose-bed"}),
    [](const testing::TestParamInfo<TitleCase> &row) { return std::string(row.param.name); });

// Holds only while the test binary itself is called core_tests.
TEST(AppTitle, RunningExecutableIsKnown) {
    EXPECT_EQ(rose::titleFromExecutablePath(rose::executablePath()), "core_tests");
}

} // namespace
