/*
 * Checks how an error message is prepared: a full stop is added unless the text is empty or
 * already ends with one, and text with a broken UTF-8 sequence is reread as Windows-1250. Each row
 * of the table runs as its own test, comparing the whole result with the expected text.
 */
#include "core/error_text.h"

#include <gtest/gtest.h>

namespace {

struct MessageCase {
    // Becomes the end of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char *name;
    const char *message;
    const char *prepared;
};

class PrepareMessage : public testing::TestWithParam<MessageCase> {};

TEST_P(PrepareMessage, EndsWithFullStopAndIsUtf8) {
    EXPECT_EQ(rose::prepareErrorMessage(GetParam().message), GetParam().prepared);
}

INSTANTIATE_TEST_SUITE_P(
    Messages, PrepareMessage,
    testing::Values(
        MessageCase{"Empty", "", ""}, MessageCase{"EndsWithFullStop", "Already.", "Already."},
        MessageCase{"InvalidFloat", "\"abc\" is an invalid float", "\"abc\" is an invalid float."},
        MessageCase{"InvalidEmptyFloat", "\"\" is an invalid float", "\"\" is an invalid float."},
        MessageCase{"Overflow", "Floating point overflow", "Floating point overflow."},
        // Valid UTF-8 stays as it is.
        MessageCase{"ValidUtf8", "dĺžka", "dĺžka."},
        // A lead byte without its continuation is taken as Windows-1250.
        MessageCase{"LeadByteWithoutContinuation",
                    "\xE1"
                    "b",
                    "áb."},
        MessageCase{"LeadByteAtTheEnd", "x\xC3", "xĂ."},
        MessageCase{"TruncatedFourByteSequence", "\xF0\x9F\x98", "đź\u0098."},
        // Lone continuation bytes and 0xF8..0xFF are accepted as they are.
        MessageCase{"LoneContinuationByte", "a\x80z", "a\x80z."},
        MessageCase{"InvalidLeadByte", "\xFF", "\xFF."}),
    [](const testing::TestParamInfo<MessageCase> &row) { return std::string(row.param.name); });

} // namespace
