// Pasting into the field under the system's own edit control: the field's
// paste rule, not the control's default limit, which cuts a paste short.
#include "form_fixture.h"

#include "core/platform/utf16.h"
#include "toolkit/field_policy.h"

#include <cstring>
#include <string>

namespace rose::test {
namespace {

// Puts `text` (NULs included) on the clipboard as Unicode text.
void setClipboard(const std::wstring &text) {
    ASSERT_TRUE(OpenClipboard(nullptr));
    EmptyClipboard();
    const std::size_t bytes = (text.size() + 1) * sizeof(wchar_t);
    HGLOBAL memory = GlobalAlloc(GMEM_MOVEABLE, bytes);
    ASSERT_NE(memory, nullptr);
    auto *target = static_cast<wchar_t *>(GlobalLock(memory));
    std::memcpy(target, text.c_str(), bytes);
    GlobalUnlock(memory);
    SetClipboardData(CF_UNICODETEXT, memory);
    CloseClipboard();
}

struct PasteRow {
    const char *name;
    std::wstring before;
    bool selectAll;
    std::wstring pasted;
    std::wstring after;
};

class FieldPaste : public Form1Window, public testing::WithParamInterface<PasteRow> {};

TEST_P(FieldPaste, TakesThePasteWholeOrRefusesIt) {
    const PasteRow &row = GetParam();
    form->Edit1->SetText(platform::utf16ToUtf8(row.before));
    SetFocus(form->Edit1->Handle());
    pump(30);
    const auto end = static_cast<LPARAM>(row.before.size());
    SendMessageW(form->Edit1->Handle(), EM_SETSEL, row.selectAll ? 0 : static_cast<WPARAM>(end),
                 end);
    setClipboard(row.pasted);
    press('V', {VK_CONTROL});
    pump(50);
    const std::wstring shown = platform::utf8ToUtf16(form->Edit1->Text());
    EXPECT_EQ(shown.size(), row.after.size());
    EXPECT_TRUE(shown == row.after) << "the field holds " << shown.size() << " characters";
}

const std::wstring kLimit(kFieldPasteLimit, L'7');

INSTANTIATE_TEST_SUITE_P(
    Pastes, FieldPaste,
    testing::Values(
        // Beyond the control's default of 30,000: the letters that make it no number stay.
        PasteRow{"LongerThanTheControlsDefault", L"", false, std::wstring(29998, L' ') + L"12abc",
                 std::wstring(29998, L' ') + L"12abc"},
        PasteRow{"AtTheLimit", L"", false, kLimit, kLimit},
        PasteRow{"OneMoreIsRefusedWhole", L"x", false, kLimit + L"7", L"x"},
        PasteRow{"WithTheTextKeptIsRefusedWhole", L"x", false, kLimit, L"x"},
        PasteRow{"ReplacingTheSelection", L"x", true, kLimit, kLimit},
        PasteRow{"AMegabyteIsRefusedWhole", L"12", false, std::wstring(1 << 20, L'7'), L"12"},
        PasteRow{"EndsAtNul", L"", false,
                 std::wstring(L"56\0"
                              L"78",
                              5),
                 L"56"}),
    [](const auto &row) { return std::string(row.param.name); });

// Every paste key goes through the field's paste rule: a megabyte is refused
// whole, never taken, and a short text goes in.
TEST_F(Form1Window, EveryPasteKeyTakesThePasteRule) {
    for (const auto &[key, held] :
         {std::pair<WORD, WORD>{'V', VK_CONTROL}, {VK_INSERT, VK_SHIFT}}) {
        form->Edit1->SetText("12");
        SetFocus(form->Edit1->Handle());
        pump(30);
        SendMessageW(form->Edit1->Handle(), EM_SETSEL, 2, 2);
        setClipboard(std::wstring(1 << 20, L'7'));
        press(key, {held});
        EXPECT_EQ(form->Edit1->Text(), "12") << key;
        setClipboard(L"34");
        press(key, {held});
        EXPECT_EQ(form->Edit1->Text(), "1234") << key;
    }
}

} // namespace
} // namespace rose::test
