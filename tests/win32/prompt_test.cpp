// The error prompt: the system's task dialog with the text, the title, OK
// before Cancel, OK the default; every form disabled while it is open and the
// focus given back after.
#include "form_fixture.h"

#include "toolkit/error_prompt.h"
#include "toolkit/win32/prompt_text.h"

#include <atomic>
#include <string>
#include <thread>
#include <vector>

namespace rose::test {
namespace {

constexpr wchar_t kTitle[] = L"rose-bed prompt test";

struct Child {
    HWND window;
    std::wstring className;
    std::wstring text;
    RECT rect;
    LONG style;
};

std::vector<Child> childrenOf(HWND dialog) {
    std::vector<Child> children;
    EnumChildWindows(
        dialog,
        [](HWND window, LPARAM list) -> BOOL {
            Child child{window, {}, {}, {}, GetWindowLongW(window, GWL_STYLE)};
            wchar_t buffer[512]{};
            GetClassNameW(window, buffer, 512);
            child.className = buffer;
            GetWindowTextW(window, buffer, 512);
            child.text = buffer;
            GetWindowRect(window, &child.rect);
            reinterpret_cast<std::vector<Child> *>(list)->push_back(child);
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&children));
    return children;
}

// What the watcher saw of the open dialog.
struct Seen {
    bool found = false;
    bool formEnabled = true;
    RECT rect{};
    std::vector<Child> children;
    HWND owner = nullptr;
};

enum class Act { Ok, Cancel, Close };

// Waits on another thread for the dialog, looks at it, and answers it.
class Watcher {
public:
    Watcher(HWND form, Act act) {
        thread_ = std::thread([this, form, act] {
            HWND dialog = nullptr;
            for (int i = 0; i < 500 && !dialog; ++i) {
                dialog = FindWindowW(nullptr, kTitle);
                if (!dialog)
                    Sleep(10);
            }
            if (!dialog)
                return;
            Sleep(200);
            seen.found = true;
            seen.formEnabled = IsWindowEnabled(form);
            seen.children = childrenOf(dialog);
            seen.owner = GetWindow(dialog, GW_OWNER);
            GetWindowRect(dialog, &seen.rect);
            switch (act) {
            case Act::Ok:
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDOK, BN_CLICKED), 0);
                break;
            case Act::Cancel:
                PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDCANCEL, BN_CLICKED), 0);
                break;
            case Act::Close:
                PostMessageW(dialog, WM_CLOSE, 0, 0);
                break;
            }
        });
    }
    ~Watcher() { join(); }
    Watcher(const Watcher &) = delete;
    Watcher &operator=(const Watcher &) = delete;
    void join() {
        if (thread_.joinable())
            thread_.join();
    }
    Seen seen;

private:
    std::thread thread_;
};

const Child *button(const std::vector<Child> &children, const std::wstring &caption) {
    for (const Child &child : children) {
        std::wstring text = child.text;
        std::erase(text, L'&');
        if (_wcsicmp(child.className.c_str(), L"Button") == 0 && text == caption)
            return &child;
    }
    return nullptr;
}

const Child *childWithText(const std::vector<Child> &children, const std::wstring &part) {
    for (const Child &child : children) {
        if (child.text.find(part) != std::wstring::npos)
            return &child;
    }
    return nullptr;
}

// In the middle of the screen, not of its owner, by its final size.
void expectCentredOnTheScreen(const RECT &dialog) {
    EXPECT_NEAR((dialog.left + dialog.right) / 2, GetSystemMetrics(SM_CXSCREEN) / 2, 1);
    EXPECT_NEAR((dialog.top + dialog.bottom) / 2, GetSystemMetrics(SM_CYSCREEN) / 2, 1);
}

class ErrorPrompt : public Form1Window {};

TEST_F(ErrorPrompt, ShowsTheTextWithOkBeforeCancelOverDisabledForms) {
    // A second (hidden) form, which the dialog does not belong to, is disabled too.
    TForm other;
    press(VK_TAB);
    const HWND focused = focus();
    ASSERT_EQ(focused, form->Edit1->Handle());
    Watcher watcher(other.Handle(), Act::Ok);
    const PromptAnswer answer =
        errorPrompt("\"abc\" is an invalid float.", "\r\rPress OK to ignore.\rPress Cancel.",
                    "rose-bed prompt test");
    watcher.join();
    EXPECT_EQ(answer, PromptAnswer::OK);
    const Seen &seen = watcher.seen;
    ASSERT_TRUE(seen.found) << "no dialog titled as asked";
    EXPECT_FALSE(seen.formEnabled);
    EXPECT_EQ(seen.owner, form->Handle());
    expectCentredOnTheScreen(seen.rect);
    // Each carriage return starts a line.
    EXPECT_TRUE(childWithText(
        seen.children, L"\"abc\" is an invalid float.\n\nPress OK to ignore.\nPress Cancel."))
        << "content not found";
    const Child *ok = button(seen.children, L"OK");
    const Child *cancel = button(seen.children, L"Cancel");
    ASSERT_TRUE(ok && cancel);
    EXPECT_LT(ok->rect.left, cancel->rect.left);
    EXPECT_EQ(ok->style & 0x0F, BS_DEFPUSHBUTTON);

    // Everything is given back.
    pump(100);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_EQ(focus(), focused);
}

struct AnswerRow {
    const char *name;
    Act act;
    PromptAnswer answer;
};

class PromptAnswers : public ErrorPrompt, public testing::WithParamInterface<AnswerRow> {};

TEST_P(PromptAnswers, MapBackToOkOrCancel) {
    Watcher watcher(form->Handle(), GetParam().act);
    const PromptAnswer answer = errorPrompt("m.", "", "rose-bed prompt test");
    watcher.join();
    ASSERT_TRUE(watcher.seen.found);
    EXPECT_EQ(answer, GetParam().answer);
    // Every dialog, not only the first of the process.
    expectCentredOnTheScreen(watcher.seen.rect);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
}

INSTANTIATE_TEST_SUITE_P(Answers, PromptAnswers,
                         testing::Values(AnswerRow{"Ok", Act::Ok, PromptAnswer::OK},
                                         AnswerRow{"Cancel", Act::Cancel, PromptAnswer::Cancel},
                                         AnswerRow{"CloseBox", Act::Close, PromptAnswer::Cancel}),
                         [](const auto &row) { return std::string(row.param.name); });

TEST(PromptText, ShortMessagesStayAsTheyAre) {
    EXPECT_EQ(shortenPromptMessage(L""), L"");
    EXPECT_EQ(shortenPromptMessage(L"\"abc\" is an invalid float."),
              L"\"abc\" is an invalid float.");
    EXPECT_EQ(shortenPromptMessage(L"a\r\nb\rc\nd"), L"a\nb\nc\nd");
}

TEST(PromptText, AVeryLongLineKeepsItsStartAndItsEnd) {
    std::wstring message(1 << 20, L'x');
    message.front() = L'<';
    message.back() = L'>';
    const std::wstring shown = shortenPromptMessage(message);
    EXPECT_LE(shown.size(), kPromptCharacters + 2 * kPromptLines);
    EXPECT_EQ(shown.front(), L'<');
    EXPECT_EQ(shown.back(), L'>');
    EXPECT_NE(shown.find(L"\n\u2026\n"), std::wstring::npos);
}

TEST(PromptText, ManyLinesKeepTheFirstLinesAndTheLast) {
    std::wstring message;
    for (int i = 0; i < 100; ++i)
        message += L"line " + std::to_wstring(i) + L"\r";
    message += L"end";
    const std::wstring shown = shortenPromptMessage(message);
    std::size_t lines = 1;
    for (const wchar_t c : shown)
        lines += c == L'\n';
    EXPECT_EQ(lines, kPromptLines);
    EXPECT_EQ(shown.rfind(L"line 0\nline 1\n", 0), 0u);
    EXPECT_TRUE(shown.ends_with(L"\u2026\nend"));
}

// Every surrogate of `shown` is one half of a whole pair.
void expectWholePairs(const std::wstring &shown) {
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const wchar_t c = shown[i];
        if (c >= 0xD800 && c <= 0xDBFF) {
            EXPECT_TRUE(i + 1 < shown.size() && shown[i + 1] >= 0xDC00 && shown[i + 1] <= 0xDFFF);
        }
        if (c >= 0xDC00 && c <= 0xDFFF) {
            EXPECT_TRUE(i > 0 && shown[i - 1] >= 0xD800 && shown[i - 1] <= 0xDBFF);
        }
    }
}

TEST(PromptText, NeverCutsASurrogatePair) {
    // U+1F339, a rose, is two UTF-16 units: no cut may fall between them.
    // Letters before and after the roses put both ends' cuts on either unit.
    for (const std::size_t offset : {0u, 1u}) {
        for (const wchar_t *end : {L"", L"b"}) {
            std::wstring message(offset, L'a');
            while (message.size() < 5000)
                message += L"\U0001F339";
            message += end;
            expectWholePairs(shortenPromptMessage(message));
        }
    }
}

} // namespace
} // namespace rose::test
