/*
 * Checks the locale query and the number settings built on it against in-memory items, so the
 * machine's own locales play no part. Each row maps item numbers to UTF-8 text, where 14 is the
 * decimal and 15 the thousands separator. The first table covers copying into a sized buffer, the
 * second the choice between an item's first byte and the default.
 */
#include "calc/number_format.h"
#include "core/locale_info.h"

#include <gtest/gtest.h>

#include <map>
#include <string>

namespace rose {
namespace {

struct QueryCase {
    std::string_view name;
    std::map<int, std::string> items;
    int size;
    int result;             // bytes written including the NUL, or 0
    std::string_view bytes; // the buffer's text before the NUL
};

template <class Case> std::string givenName(const testing::TestParamInfo<Case> &info) {
    return std::string(info.param.name);
}

class GetLocaleInfo : public testing::TestWithParam<QueryCase> {};

TEST_P(GetLocaleInfo, CopiesSingleByteText) {
    const QueryCase &c = GetParam();
    char buffer[16];
    // The filler makes a missing terminator visible, because the comparison below includes the
    // NUL. The size passed comes from the row, not from the array.
    std::ranges::fill(buffer, 'X');
    EXPECT_EQ(getLocaleInfoA(MapLocaleSource(c.items), kLocaleDecimalSeparator, buffer, c.size),
              c.result);
    // After a result of 0 the buffer's content is left unchecked.
    if (c.result > 0) {
        EXPECT_EQ(std::string(buffer, static_cast<std::size_t>(c.result)),
                  std::string(c.bytes) + '\0');
    }
}

// Size is counted after conversion and includes the NUL. "ľšč" is six bytes in UTF-8 but three in
// the code page, so with the NUL it just fills 4; a fourth letter would need 5 and gives 0.
INSTANTIATE_TEST_SUITE_P(
    Table, GetLocaleInfo,
    testing::Values(QueryCase{"Unreadable", {}, 4, 0, ""},
                    QueryCase{"Comma", {{14, ","}}, 4, 2, ","},
                    QueryCase{"EmptyButReadable", {{14, ""}}, 4, 1, ""},
                    QueryCase{"JustFits", {{14, "abc"}}, 4, 4, "abc"},
                    QueryCase{"NoRoomForTheNul", {{14, "abcd"}}, 4, 0, ""},
                    QueryCase{"LargerBuffer", {{14, "abcd"}}, 5, 5, "abcd"},
                    QueryCase{"NoBreakSpace", {{14, "\u00A0"}}, 4, 2, "\xA0"},
                    // The narrow no-break space has a stand-in in the code page.
                    QueryCase{"NarrowNoBreakSpace", {{14, "\u202F"}}, 4, 2, "\xA0"},
                    QueryCase{"FourCharactersEightBytes", {{14, "ľščť"}}, 4, 0, ""},
                    QueryCase{"ThreeCharacters", {{14, "ľšč"}}, 4, 4, "\xBE\x9A\xE8"},
                    QueryCase{"NotInTheCodePage", {{14, "\u066B"}}, 4, 0, ""},
                    QueryCase{"NorIsItsSecondCharacter", {{14, ",\u066B"}}, 4, 0, ""},
                    QueryCase{"QuestionMark", {{14, "?"}}, 4, 2, "?"},
                    QueryCase{"NoBuffer", {{14, ","}}, 0, 0, ""}),
    givenName<QueryCase>);

struct SettingsCase {
    std::string_view name;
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

// An empty item yields NUL, not the default. The four-character "long" falls back to the point,
// while the three-character "abc" still gives its first byte. No row filters by meaning: digits,
// letters and equal separators pass through.
INSTANTIATE_TEST_SUITE_P(
    Table, SettingsFromLocale,
    testing::Values(
        SettingsCase{"Unreadable", {}, {'.', ','}},
        SettingsCase{"Slovak", {{14, ","}, {15, "\u00A0"}}, {',', '\xA0'}},
        SettingsCase{"Empty", {{14, ""}, {15, ""}}, {'\0', '\0'}},
        SettingsCase{"TooLongDecimal", {{14, "long"}, {15, "abc"}}, {'.', 'a'}},
        SettingsCase{"BothPoint", {{14, "."}, {15, "."}}, {'.', '.'}},
        SettingsCase{"DigitAndLetter", {{14, "5"}, {15, "x"}}, {'5', 'x'}},
        SettingsCase{"MiddleDotAndApostrophe", {{14, "\u00B7"}, {15, "\u2019"}}, {'\xB7', '\x92'}}),
    givenName<SettingsCase>);

} // namespace
} // namespace rose
