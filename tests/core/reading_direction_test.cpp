#include "core/reading_direction.h"

#include <gtest/gtest.h>

#include <string>

namespace {

using Item = std::optional<std::string>;

struct LocaleCase {
    Item language;
    Item country;
};

// Row names: the two items, "None" for one that can't be read.
std::string localeName(const testing::TestParamInfo<LocaleCase> &info) {
    const auto item = [](const Item &i) { return !i ? "None" : i->empty() ? "Empty" : *i; };
    return item(info.param.language) + '_' + item(info.param.country);
}

class RightToLeftLocale : public testing::TestWithParam<LocaleCase> {};
class LeftToRightLocale : public testing::TestWithParam<LocaleCase> {};

TEST_P(RightToLeftLocale, IsRightToLeft) {
    EXPECT_TRUE(rose::isRightToLeftLocale(GetParam().language, GetParam().country));
}

TEST_P(LeftToRightLocale, IsLeftToRight) {
    EXPECT_FALSE(rose::isRightToLeftLocale(GetParam().language, GetParam().country));
}

INSTANTIATE_TEST_SUITE_P(Locales, RightToLeftLocale,
                         testing::Values(LocaleCase{"ARA", "SAU"}, LocaleCase{"AZE", "AZE"},
                                         LocaleCase{"HEB", "ISR"}, LocaleCase{"URD", std::nullopt},
                                         LocaleCase{"ar", std::nullopt}),
                         localeName);

INSTANTIATE_TEST_SUITE_P(Locales, LeftToRightLocale,
                         testing::Values(LocaleCase{"SKY", "SVK"}, LocaleCase{"PTG", "PRT"},
                                         LocaleCase{"ENU", "USA"}, LocaleCase{std::nullopt, "SAU"},
                                         LocaleCase{std::nullopt, std::nullopt},
                                         LocaleCase{"", ""}),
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

INSTANTIATE_TEST_SUITE_P(Unlisted, LeftToRightLanguage,
                         testing::Values("sk", "en", "de", "arx", "a", ""), codeName);

} // namespace
