// When the field selects its whole text as it is entered: each backend feeds
// the tracker its events in its own order (Qt gives the focus before the
// press, Win32 and the page during it), and selects where it answers true.
#include "toolkit/rules/entry_selector.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rose {
namespace {

enum class Step { Press, Release, FocusKeyboard, FocusClick, FocusProgram, FocusReturn, Blur };

struct EntryRow {
    const char *name;
    std::vector<Step> steps;
    // The steps after which the whole text is selected.
    std::vector<std::size_t> selectsAfter;
};

std::vector<std::size_t> selections(const std::vector<Step> &steps) {
    EntrySelector selector;
    std::vector<std::size_t> selected;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        bool now = false;
        switch (steps[i]) {
        case Step::Press:
            selector.pressed();
            break;
        case Step::Release:
            now = selector.released();
            break;
        case Step::FocusKeyboard:
            now = selector.focusIn(FocusCause::Keyboard);
            break;
        case Step::FocusClick:
            now = selector.focusIn(FocusCause::Click);
            break;
        case Step::FocusProgram:
            now = selector.focusIn(FocusCause::Program);
            break;
        case Step::FocusReturn:
            now = selector.focusIn(FocusCause::Return);
            break;
        case Step::Blur:
            selector.focusOut();
            break;
        }
        if (now)
            selected.push_back(i);
    }
    return selected;
}

class EntryRows : public testing::TestWithParam<EntryRow> {};

TEST_P(EntryRows, SelectsAtOnceOrOnTheClicksRelease) {
    EXPECT_EQ(selections(GetParam().steps), GetParam().selectsAfter);
}

using enum Step;

INSTANTIATE_TEST_SUITE_P(
    Entries, EntryRows,
    testing::Values(
        EntryRow{"ByTheKeyboardAtOnce", {FocusKeyboard}, {0}},
        EntryRow{"ByTheProgramAtOnce", {FocusProgram}, {0}},
        EntryRow{"ReturningKeepsTheSelection", {FocusReturn, Press, Release}, {}},
        // Qt: the focus comes before the press.
        EntryRow{"AClickOnItsRelease", {FocusClick, Press, Release}, {2}},
        // Win32 and the page: during the press, named otherwise.
        EntryRow{"AFocusDuringAPressIsTheClicks", {Press, FocusReturn, Release}, {2}},
        EntryRow{"EvenNamedTheKeyboards", {Press, FocusKeyboard, Release}, {2}},
        EntryRow{"OnlyTheFirstRelease", {Press, FocusReturn, Release, Press, Release}, {2}},
        EntryRow{"LeftBeforeTheRelease", {Press, FocusReturn, Blur, Release}, {}},
        EntryRow{"APressEndsWithItsRelease", {Press, Release, FocusReturn, Press, Release}, {}},
        EntryRow{
            "AgainAfterLeaving",
            {Press, FocusReturn, Release, Blur, FocusKeyboard, Blur, Press, FocusReturn, Release},
            {2, 4, 8}}),
    [](const auto &row) { return std::string(row.param.name); });

} // namespace
} // namespace rose
