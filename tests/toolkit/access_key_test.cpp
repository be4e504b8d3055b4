// A caption's access key: where the caption is split to show it, and which
// typed keys answer its button.
#include "toolkit/rules/access_key.h"

#include <gtest/gtest.h>

#include <string>

namespace rose {
namespace {

// Two tables check two functions that don't meet here: accessCaption, which splits a caption
// around its marked character, and answersAccessKey, which decides whether a typed character with
// its modifiers sets off a button. Each row becomes one test, named by its `name`, so names must
// be unique within a table and hold only letters, digits or '_'. The typed rows give their key
// directly rather than through a split caption.
struct CaptionRow {
    const char *name;
    const char *caption;
    // The text before the mark, the marked character and the text after it; the mark itself is
    // dropped, so "Can&cel" gives "Can", "c" and "el".
    AccessCaption expected;
};

class CaptionRows : public testing::TestWithParam<CaptionRow> {};

TEST_P(CaptionRows, SplitsAtTheFirstMark) {
    EXPECT_EQ(accessCaption(GetParam().caption), GetParam().expected);
}

// Without a character to mark, the whole caption stays in the first part, a trailing '&' included.
INSTANTIATE_TEST_SUITE_P(
    Captions, CaptionRows,
    testing::Values(CaptionRow{"First", "&OK", {"", "O", "K"}},
                    CaptionRow{"Inside", "Can&cel", {"Can", "c", "el"}},
                    CaptionRow{"None", "Cancel", {"Cancel", "", ""}},
                    CaptionRow{"TheLastCharacter", "O&K", {"O", "K", ""}},
                    CaptionRow{"AMarkAtTheEndMarksNothing", "OK&", {"OK&", "", ""}},
                    CaptionRow{"OnlyTheFirstMark", "&A&B", {"", "A", "&B"}},
                    CaptionRow{"ALetterOfTwoBytes", "&Áno", {"", "Á", "no"}},
                    CaptionRow{"ALetterOfFourBytes", "x&\U0001F339y", {"x", "\U0001F339", "y"}},
                    CaptionRow{"Empty", "", {"", "", ""}}),
    [](const auto &row) { return std::string(row.param.name); });

struct TypedRow {
    const char *name;
    char32_t key, typed;
    bool control, alt, system;
    bool answers;
};

class TypedRows : public testing::TestWithParam<TypedRow> {};

TEST_P(TypedRows, AnswersWithOrWithoutAlt) {
    const TypedRow &row = GetParam();
    EXPECT_EQ(answersAccessKey(row.key, row.typed, row.control, row.alt, row.system), row.answers);
}

// In NoKey both characters are 0: equality alone must not count as an answer. Alt is accepted
// alone but refused together with Ctrl.
INSTANTIATE_TEST_SUITE_P(
    Keys, TypedRows,
    testing::Values(TypedRow{"Plain", U'O', U'o', false, false, false, true},
                    TypedRow{"Capital", U'O', U'O', false, false, false, true},
                    TypedRow{"CapitalKeyLowerTyped", U'c', U'C', false, false, false, true},
                    TypedRow{"WithAlt", U'O', U'o', false, true, false, true},
                    TypedRow{"WithCtrl", U'O', U'o', true, false, false, false},
                    TypedRow{"WithCtrlAndAlt", U'O', U'o', true, true, false, false},
                    TypedRow{"WithTheSystemKey", U'O', U'o', false, false, true, false},
                    TypedRow{"AnotherLetter", U'O', U'k', false, false, false, false},
                    TypedRow{"NoKey", 0, 0, false, false, false, false},
                    TypedRow{"BeyondLatin", U'Á', U'Á', false, false, false, true}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose
