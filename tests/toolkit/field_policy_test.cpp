// The field's paste rule over the shared rows, with no toolkit.
#include "tests/support/paste_rows.h"
#include "toolkit/rules/field_policy.h"

#include <gtest/gtest.h>

namespace rose::test {
namespace {

// Puts each shared row through acceptedPaste, rebuilds the field's text from the answer and
// compares it with the row's. An empty answer is a refusal, which leaves the text as it was.
class FieldPolicy : public testing::TestWithParam<PasteRow> {};

TEST_P(FieldPolicy, TakesThePasteWholeOrRefusesIt) {
    const PasteRow &row = GetParam();
    // A paste over the whole selection keeps none of the old text.
    const std::size_t kept = row.overAll ? 0 : row.before.size();
    const std::optional<std::u16string> taken =
        acceptedPaste(std::u16string_view(row.pasted), kept);
    const std::u16string after = taken ? (row.overAll ? *taken : row.before + *taken) : row.before;
    EXPECT_EQ(after.size(), row.after.size());
    EXPECT_TRUE(after == row.after);
}

INSTANTIATE_TEST_SUITE_P(Pastes, FieldPolicy, testing::ValuesIn(pasteRows()),
                         [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose::test
