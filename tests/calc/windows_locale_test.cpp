// The user's locale on Windows. Each row needs a process of its own, since
// the user locale is fixed when the process starts (under wine, from LANG):
// ctest starts one per row (tests/calc/CMakeLists.txt) and leaves the rows out
// of the run of the whole program.
#include "calc/number_format.h"
#include "core/error_text.h"
#include "core/locale_info.h"
#include "core/platform/windows_locale.h"
#include "core/reading_direction.h"

#include <gtest/gtest.h>

#include <windows.h>

#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>

namespace rose {
namespace {

struct LocaleRow {
    const char *name;
    const char *lang; // what ctest sets for the row
    char decimal;
    char thousands;
    unsigned codePage;
    const char *message; // the non-UTF-8 byte 0xE8 before "b", as the dialog shows it
    bool rightToLeft;
};

class WindowsUserLocaleInOwnProcess : public testing::TestWithParam<LocaleRow> {};

std::optional<std::string> shortItem(const LocaleSource &locale, int item) {
    char buffer[4];
    if (getLocaleInfoA(locale, item, buffer, sizeof buffer) <= 0)
        return std::nullopt;
    return std::string(buffer);
}

TEST_P(WindowsUserLocaleInOwnProcess, SeesTheUsersSettings) {
    const LocaleRow &row = GetParam();
    const char *lang = std::getenv("LANG");
    ASSERT_STREQ(lang ? lang : "", row.lang) << "the row runs under its own LANG";

    initNumberFormatSettings();
    const NumberFormatSettings &s = numberFormatSettings();
    const unsigned codePage = GetACP();
    const auto locale = userLocale();
    const auto language = shortItem(*locale, kLocaleAbbrevLanguageName);
    const auto country = shortItem(*locale, kLocaleAbbrevCountryName);
    std::printf("%s: decimal 0x%02X, thousands 0x%02X, code page %u, language %s, country %s\n",
                row.name, static_cast<unsigned char>(s.decimalSeparator),
                static_cast<unsigned char>(s.thousandsSeparator), codePage,
                language.value_or("?").c_str(), country.value_or("?").c_str());

    EXPECT_EQ(s.decimalSeparator, row.decimal);
    EXPECT_EQ(s.thousandsSeparator, row.thousands);
    EXPECT_EQ(codePage, row.codePage);
    EXPECT_EQ(prepareErrorMessage("\xE8"
                                  "b"),
              row.message);
    EXPECT_EQ(isRightToLeftLocale(language), row.rightToLeft);
}

INSTANTIATE_TEST_SUITE_P(
    Rows, WindowsUserLocaleInOwnProcess,
    testing::Values(LocaleRow{"slovak", "sk_SK.UTF-8", ',', '\xA0', 1250, "čb.", false},
                    LocaleRow{"default", "C", '.', ',', 1252, "èb.", false},
                    LocaleRow{"arabic", "ar_SA.UTF-8", '.', ',', 1256, "èb.", true}),
    [](const testing::TestParamInfo<LocaleRow> &row) { return std::string(row.param.name); });

// The real single-byte query keeps the 4-byte rule: an item of more than
// three characters does not fit and counts as unreadable.
TEST(WindowsLocaleQuery, FourByteBufferRule) {
    const WindowsLocaleSource locale;
    char buffer[4];
    // LOCALE_SENGLANGUAGE of every locale has more than three letters.
    EXPECT_EQ(getLocaleInfoA(locale, LOCALE_SENGLANGUAGE, buffer, sizeof buffer), 0);
    EXPECT_GT(getLocaleInfoA(locale, kLocaleDecimalSeparator, buffer, sizeof buffer), 0);
    // The same item in UTF-8, as the wide query gives it.
    EXPECT_EQ(locale.item(kLocaleDecimalSeparator), std::string(buffer));
    EXPECT_EQ(locale.item(LOCALE_SENGLANGUAGE).value_or("").size() > 3, true);
}

} // namespace
} // namespace rose
