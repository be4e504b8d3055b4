// The user's locale in the browser: the first language the browser asks
// pages for, its number format as Intl writes it. node runs this with a
// navigator of the test's own, over the same engine and ICU data.
#include "calc/number_format.h"
#include "core/locale_info.h"
#include "tests/support/row_name.h"

#include <gtest/gtest.h>

#include <emscripten.h>

#include <cstdlib>
#include <string>
#include <utility>

// A navigator that asks for `languages` (comma-separated); none for null.
EM_JS(void, setBrowserLanguages, (const char *languages), {
    if (languages)
        globalThis.navigator = {languages : UTF8ToString(languages).split(",")};
    else
        delete globalThis.navigator;
});

// What this runtime's own Intl writes as the decimal or group separator of
// `language`: the ICU data differ between runtimes (Debian's node uses the
// system's ICU), and the test is of our reading, not of one ICU's data.
EM_JS(char *, intlSeparator, (const char *language, const char *type), {
    const parts = new Intl.NumberFormat(UTF8ToString(language)).formatToParts(12345.5);
    const wanted = UTF8ToString(type);
    const part = parts.find(function(p) { return p.type == wanted; });
    const text = part ? part.value : "";
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

namespace rose {
namespace {

std::string runtimeSeparator(const char *language, const char *type) {
    char *text = intlSeparator(language, type);
    std::string result(text);
    free(text);
    return result;
}

struct BrowserRow {
    const char *languages; // as navigator.languages, comma-separated
    std::string language;
    std::string decimal;
    std::string thousands;
    NumberFormatSettings settings;
};

// Languages whose separators every ICU writes alike: the settings follow.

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
                                         BrowserRow{"en-US,sk", "EN", ".", ",", {'.', ','}}),
                         [](const testing::TestParamInfo<BrowserRow> &info) {
                             return test::rowName(info.param.languages);
                         });

// Languages whose separators differ between ICU versions (de-CH's group is
// an apostrophe or a right single quotation mark, Arabic's digits and marks
// Latin or Arabic): the items are what the same runtime's Intl writes.
TEST(BrowserLocaleFromIntl, ItemsAreTheRuntimesSeparators) {
    for (const auto &[language, abbreviation] :
         {std::pair{"de-CH", "DE"}, std::pair{"ar", "AR"}, std::pair{"fr-FR", "FR"}}) {
        SCOPED_TRACE(language);
        setBrowserLanguages(language);
        const auto locale = userLocale();
        EXPECT_EQ(locale->item(kLocaleAbbrevLanguageName), abbreviation);
        EXPECT_EQ(locale->item(kLocaleDecimalSeparator), runtimeSeparator(language, "decimal"));
        EXPECT_EQ(locale->item(kLocaleThousandsSeparator), runtimeSeparator(language, "group"));
    }
    EM_ASM({ delete globalThis.navigator; });
}

// Without a browser (node alone) the runtime's own default locale counts.
TEST(BrowserLocaleWithoutNavigator, TheRuntimesDefault) {
    const auto locale = userLocale();
    EXPECT_EQ(locale->item(kLocaleDecimalSeparator), ".");
    EXPECT_EQ(locale->item(kLocaleAbbrevCountryName), std::nullopt);
}

} // namespace
} // namespace rose
