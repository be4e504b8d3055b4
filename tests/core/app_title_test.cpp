#include "core/app_title.h"

#include <gtest/gtest.h>

namespace {

struct TitleCase {
    const char *path;
    const char *separators;
    const char *title;
};

class AppTitle : public testing::TestWithParam<TitleCase> {};

TEST_P(AppTitle, IsFileNameWithoutFolderAndLastExtension) {
    const auto &c = GetParam();
    EXPECT_EQ(rose::titleFromExecutablePath(c.path, c.separators), c.title);
}

INSTANTIATE_TEST_SUITE_P(Paths, AppTitle,
                         testing::Values(TitleCase{"/opt/a.b/rose.bed", "/", "rose"},
                                         TitleCase{"/usr/bin/rose-bed", "/", "rose-bed"},
                                         TitleCase{"/opt/a.b/rosebed", "/", "rosebed"},
                                         TitleCase{"/opt/.exe", "/", ""},
                                         TitleCase{"rose-bed", "/", "rose-bed"},
                                         TitleCase{"C:\\Apps\\rose-bed.exe", "\\:", "rose-bed"},
                                         TitleCase{"C:\\a.b\\rose.bed.exe", "\\:", "rose.bed"},
                                         TitleCase{"C:\\Apps\\rosebed", "\\:", "rosebed"},
                                         TitleCase{"C:\\Apps\\.exe", "\\:", ""},
                                         TitleCase{"C:rose-bed.exe", "\\:", "rose-bed"}));

TEST(AppTitle, RunningExecutableIsKnown) {
    EXPECT_EQ(rose::titleFromExecutablePath(rose::executablePath()), "core_tests");
}

} // namespace
