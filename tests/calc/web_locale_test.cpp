// The user's locale in the browser: the first language the browser asks
// pages for, its number format as Intl writes it. node runs this with a
// navigator of the test's own, over the same engine and ICU data.
#include "calc/number_format.h"
#include "core/locale_info.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <emscripten.h>

#include <string>

// A navigator that asks for `languages` (comma-separated); none for null.
EM_JS(void, setBrowserLanguages, (const char *languages), {
    if (languages)
        globalThis.navigator = {languages : UTF8ToString(languages).split(",")};
    else
        delete globalThis.navigator;
});

namespace rose {
namespace {

struct BrowserRow {
    const char *languages; // as navigator.languages, comma-separated
    std::string language;
    std::string decimal;
    std::string thousands;
    NumberFormatSettings settings;
};

std::ostream &operator<<(std::ostream &os, const BrowserRow &row) {
    return os << row.languages;
}

class BrowserLocale : public testing::TestWithParam<BrowserRow> {
protected:
    void TearDown() override {
        EM_ASM({ delete globalThis.navigator; });
    }
};

TEST_P(BrowserLocale, ItemsAndSettingsComeFromTheFirstLanguage) {
    const BrowserRow &row = GetParam();
    setBrowserLanguages(row.languages);
    const auto locale = userLocale();
    EXPECT_EQ(locale->item(kLocaleAbbrevLanguageName), row.language);
    EXPECT_EQ(locale->item(kLocaleDecimalSeparator), row.decimal);
    EXPECT_EQ(locale->item(kLocaleThousandsSeparator), row.thousands);
    const NumberFormatSettings settings = fillNumberFormatSettings(*locale);
    EXPECT_EQ(settings.decimalSeparator, row.settings.decimalSeparator);
    EXPECT_EQ(settings.thousandsSeparator, row.settings.thousandsSeparator);
}

INSTANTIATE_TEST_SUITE_P(Rows, BrowserLocale,
                         testing::Values(BrowserRow{"sk", "SK", ",", "\u00A0", {',', '\xA0'}},
                                         BrowserRow{
                                             "sk-SK,en-US", "SK", ",", "\u00A0", {',', '\xA0'}},
                                         BrowserRow{"en-US,sk", "EN", ".", ",", {'.', ','}},
                                         BrowserRow{"de-CH", "DE", ".", "'", {'.', '\''}},
                                         BrowserRow{"ar", "AR", ".", ",", {'.', ','}}),
                         [](const testing::TestParamInfo<BrowserRow> &info) {
                             return test::rowName(info.param.languages);
                         });

// Without a browser (node alone) the runtime's own default locale counts.
TEST(BrowserLocaleWithoutNavigator, TheRuntimesDefault) {
    const auto locale = userLocale();
    EXPECT_EQ(locale->item(kLocaleDecimalSeparator), ".");
    EXPECT_EQ(locale->item(kLocaleAbbrevCountryName), std::nullopt);
}

} // namespace
} // namespace rose
