#include "calc/number_format.h"
#include "core/locale_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rose {
namespace {

struct QueryCase {
    std::map<int, std::string> items;
    int size;
    int result;             // bytes written including the NUL, or 0
    std::string_view bytes; // the buffer's text before the NUL
};

class GetLocaleInfo : public testing::TestWithParam<QueryCase> {};

TEST_P(GetLocaleInfo, CopiesSingleByteText) {
    const QueryCase &c = GetParam();
    char buffer[16];
    std::ranges::fill(buffer, 'X');
    EXPECT_EQ(getLocaleInfoA(MapLocaleSource(c.items), kLocaleDecimalSeparator, buffer, c.size),
              c.result);
    if (c.result > 0) {
        EXPECT_EQ(std::string(buffer, c.result), std::string(c.bytes) + '\0');
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, GetLocaleInfo,
    testing::Values(QueryCase{{}, 4, 0, ""},                        // unreadable
                    QueryCase{{{14, ","}}, 4, 2, ","},              //
                    QueryCase{{{14, ""}}, 4, 1, ""},                // empty but readable
                    QueryCase{{{14, "abc"}}, 4, 4, "abc"},          // just fits
                    QueryCase{{{14, "abcd"}}, 4, 0, ""},            // no room for the NUL
                    QueryCase{{{14, "abcd"}}, 5, 5, "abcd"},        //
                    QueryCase{{{14, "\u00A0"}}, 4, 2, "\xA0"},      // no-break space
                    QueryCase{{{14, "\u202F"}}, 4, 2, "\xA0"},      // narrow one: stand-in
                    QueryCase{{{14, "ľščť"}}, 4, 0, ""},            // 4 characters, 8 bytes
                    QueryCase{{{14, "ľšč"}}, 4, 4, "\xBE\x9A\xE8"}, // 3 characters
                    QueryCase{{{14, "\u066B"}}, 4, 0, ""},          // not in the code page
                    QueryCase{{{14, ",\u066B"}}, 4, 0, ""},         // nor is its second one
                    QueryCase{{{14, "?"}}, 4, 2, "?"},              //
                    QueryCase{{{14, ","}}, 0, 0, ""}));

struct SettingsCase {
    std::map<int, std::string> items;
    NumberFormatSettings settings;
};

class SettingsFromLocale : public testing::TestWithParam<SettingsCase> {};

TEST_P(SettingsFromLocale, FirstByteOrDefault) {
    const SettingsCase &c = GetParam();
    const NumberFormatSettings s = fillNumberFormatSettings(MapLocaleSource(c.items));
    EXPECT_EQ(s.decimalSeparator, c.settings.decimalSeparator);
    EXPECT_EQ(s.thousandsSeparator, c.settings.thousandsSeparator);
}

INSTANTIATE_TEST_SUITE_P(Table, SettingsFromLocale,
                         testing::Values(SettingsCase{{}, {'.', ','}},
                                         SettingsCase{{{14, ","}, {15, "\u00A0"}}, {',', '\xA0'}},
                                         SettingsCase{{{14, ""}, {15, ""}}, {'\0', '\0'}},
                                         SettingsCase{{{14, "long"}, {15, "abc"}}, {'.', 'a'}},
                                         SettingsCase{{{14, "."}, {15, "."}}, {'.', '.'}},
                                         SettingsCase{{{14, "5"}, {15, "x"}}, {'5', 'x'}},
                                         SettingsCase{{{14, "\u00B7"}, {15, "\u2019"}},
                                                      {'\xB7', '\x92'}}));

} // namespace
} // namespace rose
