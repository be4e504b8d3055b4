#include "core/log_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace {

struct EscapeCase {
    std::string text;
    std::string logged;
};

class EscapeForLog : public testing::TestWithParam<EscapeCase> {};

TEST_P(EscapeForLog, KeepsTheMessageOnItsLine) {
    EXPECT_EQ(rose::escapeForLog(GetParam().text), GetParam().logged);
}

INSTANTIATE_TEST_SUITE_P(
    Table, EscapeForLog,
    testing::Values(EscapeCase{"\"12,5\" is an invalid float", "\"12,5\" is an invalid float"},
                    EscapeCase{"x\nTApplication.HandleException FORGED",
                               "x\\u000ATApplication.HandleException FORGED"},
                    EscapeCase{"a\rb\vc\fd\te", "a\\u000Db\\u000Bc\\u000Cd\\u0009e"},
                    EscapeCase{std::string("\0\x1F\x7F", 3), "\\u0000\\u001F\\u007F"},
                    EscapeCase{"C:\\Temp\\u000A", "C:\\\\Temp\\\\u000A"},
                    EscapeCase{"\u0085\u009F\u00A0",
                               "\\u0085\\u009F\u00A0"}, // NEL, APC; NBSP stays
                    EscapeCase{"a\u2028b\u2029c\u2027", "a\\u2028b\\u2029c\u2027"},
                    EscapeCase{"ľščť 1٫5 \xC2", "ľščť 1٫5 \xC2"}));

} // namespace
