#include "core/log_escape.h"
#include "tests/support/blank_rows.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string name;
    std::string text;
    std::string logged;
};

class EscapeForLog : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeForLog, KeepsTheMessageOnItsLine) {
    EXPECT_EQ(rose::escapeForLog(GetParam().text), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EscapeForLog,
    testing::Values(
        EscapeCase{"PlainMessage", "\"12,5\" is an invalid float", "\"12,5\" is an invalid float"},
        EscapeCase{"ForgedLine", "x\nTApplication.HandleException FORGED",
                   "x\\u000ATApplication.HandleException FORGED"},
        EscapeCase{"ReturnVerticalTabFormFeedTab", "a\rb\vc\fd\te",
                   "a\\u000Db\\u000Bc\\u000Cd\\u0009e"},
        EscapeCase{"NulUnitSeparatorDelete", std::string("\0\x1F\x7F", 3), "\\u0000\\u001F\\u007F"},
        EscapeCase{"BackslashesDoubled", "C:\\Temp\\u000A", "C:\\\\Temp\\\\u000A"},
        // NEL and APC are control characters; the no-break space is not.
        EscapeCase{"C1ControlsButNotNoBreakSpace", "\u0085\u009F\u00A0", "\\u0085\\u009F\u00A0"},
        EscapeCase{"LineAndParagraphSeparators", "a\u2028b\u2029c\u2027",
                   "a\\u2028b\\u2029c\u2027"},
        EscapeCase{"BrailleBlankRunsAndBidiControls", "a\u2800\u2800\u202Eb",
                   "a\\u2800\\u2800\u202Eb"},
        EscapeCase{"LettersAndStrayByteStay", "ľščť 1٫5 \xC2", "ľščť 1٫5 \xC2"}),
    [](const testing::TestParamInfo<EscapeCase> &row) { return row.param.name; });

// Outside text as the messages show it: on one line, in its own order, a
// path's Windows separators as they are, the bidirectional controls escaped
// in a path and left out where the prompt decides the direction.
TEST(LineForDisplay, EscapesControlsAndBidiControlsOrDropsThemKeepsBackslashes) {
    const struct {
        std::string text;
        std::string escaped;
        std::string dropped;
    } cases[] = {
        {"/tmp/line\nbreak\x1B[31m\u202Egol.txt", "/tmp/line\\u000Abreak\\u001B[31m\\u202Egol.txt",
         "/tmp/line\\u000Abreak\\u001B[31mgol.txt"},
        {"C:\\Temp\\rose.log", "C:\\Temp\\rose.log", "C:\\Temp\\rose.log"},
        {"a\u200Eb\u200Fc\u061Cd\u202Ae\u202Bf\u202Cg\u202Dh\u2066i\u2067j\u2068k\u2069l",
         "a\\u200Eb\\u200Fc\\u061Cd\\u202Ae\\u202Bf\\u202Cg\\u202Dh\\u2066i\\u2067j\\u2068k\\u2069"
         "l",
         "abcdefghijkl"},
        {"\u2065\u2027\u200D\u2029", "\u2065\u2027\u200D\\u2029", "\u2065\u2027\u200D\\u2029"},
        {"x\u2028y\u0085z\u2800\u2800w", "x\\u2028y\\u0085z\\u2800\\u2800w",
         "x\\u2028y\\u0085z\\u2800\\u2800w"},
    };
    for (const auto &c : cases) {
        EXPECT_EQ(rose::lineForDisplay(c.text, rose::BidiControls::Escaped), c.escaped) << c.text;
        EXPECT_EQ(rose::lineForDisplay(c.text, rose::BidiControls::Dropped), c.dropped) << c.text;
    }
}

// Each character that draws as nothing or as a blank is written as an escape
// wherever outside text is shown, so that no run of them passes for an empty
// line or a gap; its neighbours, and the spaces the program's words use, stay.
class BlankCharacters : public testing::TestWithParam<rose::test::BlankRow> {};

TEST_P(BlankCharacters, AreShownAsEscapes) {
    const std::string text = std::string("1") + GetParam().utf8 + GetParam().utf8 + "2";
    const std::string shown = std::string("1") + GetParam().escaped + GetParam().escaped + "2";
    EXPECT_EQ(rose::escapeForLog(text), shown);
    EXPECT_EQ(rose::lineForDisplay(text, rose::BidiControls::Escaped), shown);
    EXPECT_EQ(rose::lineForDisplay(text, rose::BidiControls::Dropped), shown);
}

INSTANTIATE_TEST_SUITE_P(Escaped, BlankCharacters, testing::ValuesIn(rose::test::kBlankRows),
                         [](const auto &row) { return std::string(row.param.name); });
INSTANTIATE_TEST_SUITE_P(Kept, BlankCharacters, testing::ValuesIn(rose::test::kKeptRows),
                         [](const auto &row) { return std::string(row.param.name); });

// A text cut between two characters shows, part by part, as it does whole:
// what shortens a shown path never cuts an escape.
TEST(LineForDisplay, PartsShowAsTheWhole) {
    const std::string text = "/a\x1B[31m\u202E\u2800\xC2"
                             "b\u00A0\u0160\\\r\n\U0001F339.log";
    const std::string whole = rose::lineForDisplay(text, rose::BidiControls::Escaped);
    for (std::size_t cut = 0; cut <= text.size(); ++cut) {
        if (cut < text.size() && (static_cast<unsigned char>(text[cut]) & 0xC0) == 0x80)
            continue;
        EXPECT_EQ(rose::lineForDisplay(text.substr(0, cut), rose::BidiControls::Escaped) +
                      rose::lineForDisplay(text.substr(cut), rose::BidiControls::Escaped),
                  whole)
            << "cut at byte " << cut;
    }
}

} // namespace
