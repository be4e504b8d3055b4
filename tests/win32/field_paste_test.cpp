// Pasting into the field under the system's own edit control, by every way
// in, over the rows the Qt program reads too: the field's paste rule, not the
// control's default limit (which cuts a paste short) or its line breaks.
#include "form_fixture.h"

#include "core/platform/utf16.h"
#include "tests/support/paste_rows.h"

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

// The ways a paste reaches the field: the two paste keys, and WM_PASTE, which
// the field's context menu and other programs send.
enum class PastePath { ControlV, ShiftInsert, PasteMessage };

std::string rowName(const PasteRow &row, PastePath path) {
    const char *const paths[] = {"ControlV", "ShiftInsert", "PasteMessage"};
    return std::string(row.name) + paths[static_cast<int>(path)];
}

class FieldPaste : public Form1Window,
                   public testing::WithParamInterface<std::tuple<PasteRow, PastePath>> {};

TEST_P(FieldPaste, TakesThePasteWholeOrRefusesIt) {
    const auto &[row, path] = GetParam();
    const auto wide = [](const std::u16string &text) {
        return std::wstring(text.begin(), text.end());
    };
    form->lengthField()->SetText(platform::utf16ToUtf8(wide(row.before)));
    SetFocus(form->lengthField()->Handle());
    pump(30);
    const auto end = static_cast<LPARAM>(row.before.size());
    SendMessageW(form->lengthField()->Handle(), EM_SETSEL,
                 row.overAll ? 0 : static_cast<WPARAM>(end), end);
    setClipboard(wide(row.pasted));
    switch (path) {
    case PastePath::ControlV:
        press('V', {VK_CONTROL});
        break;
    case PastePath::ShiftInsert:
        press(VK_INSERT, {VK_SHIFT});
        break;
    case PastePath::PasteMessage:
        SendMessageW(form->lengthField()->Handle(), WM_PASTE, 0, 0);
        break;
    }
    pump(50);
    const std::wstring shown = platform::utf8ToUtf16(form->lengthField()->Text());
    EXPECT_EQ(shown.size(), row.after.size());
    EXPECT_TRUE(shown == wide(row.after)) << "the field holds " << shown.size() << " characters";
}

INSTANTIATE_TEST_SUITE_P(
    Pastes, FieldPaste,
    testing::Combine(testing::ValuesIn(pasteRows()),
                     testing::Values(PastePath::ControlV, PastePath::ShiftInsert,
                                     PastePath::PasteMessage)),
    [](const auto &row) { return rowName(std::get<0>(row.param), std::get<1>(row.param)); });

} // namespace
} // namespace rose::test
