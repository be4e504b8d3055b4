/*
 * Checks which locale names and language codes count as right-to-left. Two separate functions are
 * tested, each with a table of accepted values and one of rejected values. The locale check also
 * takes a missing name, which counts as left-to-right, as an empty one does.
 */
#include "core/reading_direction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Item = std::optional<std::string>;

// Row names: the abbreviated language name, "None" where it can't be read.
std::string localeName(const testing::TestParamInfo<Item> &info) {
    // The missing value must be ruled out before the name is read. An empty name gets a word of
    // its own because a test name can't be empty.
    return !info.param ? "None" : info.param->empty() ? "Empty" : *info.param;
}

class RightToLeftLocale : public testing::TestWithParam<Item> {};
class LeftToRightLocale : public testing::TestWithParam<Item> {};

TEST_P(RightToLeftLocale, IsRightToLeft) {
    EXPECT_TRUE(rose::isRightToLeftLocale(GetParam()));
}

TEST_P(LeftToRightLocale, IsLeftToRight) {
    EXPECT_FALSE(rose::isRightToLeftLocale(GetParam()));
}

INSTANTIATE_TEST_SUITE_P(Locales, RightToLeftLocale,
                         testing::Values(Item{"ARA"}, Item{"AZE"}, Item{"HEB"}, Item{"URD"},
                                         Item{"ar"}, Item{"arz"}),
                         localeName);

INSTANTIATE_TEST_SUITE_P(Locales, LeftToRightLocale,
                         testing::Values(Item{"SKY"}, Item{"PTG"}, Item{"ENU"}, Item{"A"},
                                         Item{std::nullopt}, Item{""}),
                         localeName);

std::string codeName(const testing::TestParamInfo<const char *> &info) {
    return *info.param == '\0' ? "Empty" : info.param;
}

class RightToLeftLanguage : public testing::TestWithParam<const char *> {};

// Every listed language, bare, with a country and with a script.
TEST_P(RightToLeftLanguage, WithAnyCountryOrScript) {
    const std::string code = GetParam();
    EXPECT_TRUE(rose::isRightToLeftLanguage(code));
    EXPECT_TRUE(rose::isRightToLeftLanguage(code + "_XX"));
    // The language alone decides: "ar-Latn_XX" still counts as right-to-left, though its script is
    // Latin.
    EXPECT_TRUE(rose::isRightToLeftLanguage(code + "-Latn_XX"));
}

INSTANTIATE_TEST_SUITE_P(Listed, RightToLeftLanguage,
                         testing::Values("ar", "he", "yi", "dv", "ps", "az", "fa", "ks", "ku", "pa",
                                         "sd", "tk", "ug", "ur", "AR"),
                         codeName);

class LeftToRightLanguage : public testing::TestWithParam<const char *> {};

TEST_P(LeftToRightLanguage, IsNotListed) {
    EXPECT_FALSE(rose::isRightToLeftLanguage(GetParam()));
}

// A code that merely begins with a listed one is not enough: "arx" is rejected here, while the
// locale check above accepts "arz".
INSTANTIATE_TEST_SUITE_P(Unlisted, LeftToRightLanguage,
                         testing::Values("sk", "en", "de", "arx", "a", ""), codeName);

} // namespace
