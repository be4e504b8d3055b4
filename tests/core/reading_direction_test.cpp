#include "core/reading_direction.h"

#include <gtest/gtest.h>

namespace {

using Item = std::optional<std::string>;

struct DirectionCase {
    Item language;
    Item country;
    bool rightToLeft;
};

class ReadingDirection : public testing::TestWithParam<DirectionCase> {};

TEST_P(ReadingDirection, FollowsTheUserLanguage) {
    const auto &c = GetParam();
    EXPECT_EQ(rose::isRightToLeftLocale(c.language, c.country), c.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Locales, ReadingDirection,
    testing::Values(DirectionCase{"SKY", "SVK", false}, DirectionCase{"ARA", "SAU", true},
                    DirectionCase{"AZE", "AZE", true}, DirectionCase{"HEB", "ISR", true},
                    DirectionCase{"URD", std::nullopt, true}, DirectionCase{"PTG", "PRT", false},
                    DirectionCase{"ENU", "USA", false}, DirectionCase{"ar", std::nullopt, true},
                    DirectionCase{std::nullopt, "SAU", false},
                    DirectionCase{std::nullopt, std::nullopt, false},
                    DirectionCase{"", "", false}));

TEST(ReadingDirection, EveryListedLanguageAndNoOther) {
    for (const char *code :
         {"ar", "he", "yi", "dv", "ps", "az", "fa", "ks", "ku", "pa", "sd", "tk", "ug", "ur"}) {
        EXPECT_TRUE(rose::isRightToLeftLanguage(code)) << code;
        EXPECT_TRUE(rose::isRightToLeftLanguage(std::string(code) + "_XX")) << code;
        EXPECT_TRUE(rose::isRightToLeftLanguage(std::string(code) + "-Latn_XX")) << code;
    }
    for (const char *code : {"sk", "en", "de", "arx", "a", "", "AR_SA"})
        EXPECT_EQ(rose::isRightToLeftLanguage(code), std::string(code) == "AR_SA") << code;
}

} // namespace
