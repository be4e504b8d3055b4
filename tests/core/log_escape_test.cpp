#include "core/log_escape.h"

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
        EscapeCase{"LettersAndStrayByteStay", "ľščť 1٫5 \xC2", "ľščť 1٫5 \xC2"}),
    [](const testing::TestParamInfo<EscapeCase> &row) { return row.param.name; });

// Outside text as the messages show it: on one line, in its own order, a
// path's Windows separators as they are.
TEST(LineForDisplay, EscapesControlsDropsBidiControlsKeepsBackslashes) {
    const struct {
        std::string path;
        std::string shown;
    } cases[] = {
        {"/tmp/line\nbreak\x1B[31m\u202Egol.txt", "/tmp/line\\u000Abreak\\u001B[31mgol.txt"},
        {"C:\\Temp\\rose.log", "C:\\Temp\\rose.log"},
        {"a\u200Eb\u200Fc\u061Cd\u202Ae\u202Bf\u202Cg\u202Dh\u2066i\u2067j\u2068k\u2069l",
         "abcdefghijkl"},
        {"\u2065\u2027\u202F\u200D", "\u2065\u2027\u202F\u200D"},
        {"x\u2028y\u0085z", "x\\u2028y\\u0085z"},
    };
    for (const auto &c : cases)
        EXPECT_EQ(rose::lineForDisplay(c.path), c.shown) << c.path;
}

} // namespace
