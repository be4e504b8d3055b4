// The error prompt: the system's task dialog with the text, the title, OK
// before Cancel, OK the default; every form disabled while it is open and the
// focus given back after.
#include "form_fixture.h"

#include "tests/support/bidi_rows.h"
#include "tests/support/blank_rows.h"

#include "toolkit/application_platform.h"
#include "toolkit/error_prompt.h"
#include "toolkit/rules/prompt_shaper.h"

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
            wchar_t buffer[8192]{};
            GetClassNameW(window, buffer, 8192);
            child.className = buffer;
            GetWindowTextW(window, buffer, 8192);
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
    LONG exStyle = 0;
    // The static control with the dialog's content: its client width and the
    // width of each of its lines in its font, closing spaces left out.
    LONG column = -1;
    std::vector<LONG> lineWidths;
    LONG lineHeight = 0;
};

// Measures the content of the open dialog's static control into `seen`.
void measureContent(Seen &seen) {
    for (const Child &child : seen.children) {
        if (_wcsicmp(child.className.c_str(), L"Static") != 0 ||
            child.text.find(L"Press Cancel") == std::wstring::npos)
            continue;
        RECT client{};
        GetClientRect(child.window, &client);
        seen.column = client.right;
        HDC dc = GetDC(child.window);
        const HGDIOBJ old =
            SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(child.window, WM_GETFONT, 0, 0)));
        TEXTMETRICW metrics{};
        GetTextMetricsW(dc, &metrics);
        seen.lineHeight = metrics.tmHeight;
        std::wstring line;
        for (std::size_t at = 0; at <= child.text.size(); ++at) {
            if (at < child.text.size() && child.text[at] != L'\n') {
                line += child.text[at];
                continue;
            }
            while (!line.empty() && line.back() == L' ')
                line.pop_back();
            SIZE size{};
            GetTextExtentPoint32W(dc, line.c_str(), static_cast<int>(line.size()), &size);
            seen.lineWidths.push_back(size.cx);
            line.clear();
        }
        SelectObject(dc, old);
        ReleaseDC(child.window, dc);
    }
}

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
            seen.exStyle = GetWindowLongW(dialog, GWL_EXSTYLE);
            measureContent(seen);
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
    ASSERT_EQ(focused, form->lengthField()->Handle());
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
    // The prompt's own captions, with O the access key, whatever the system's language.
    EXPECT_EQ(ok->text, L"&OK");
    EXPECT_EQ(cancel->text, L"Cancel");
    EXPECT_LT(ok->rect.left, cancel->rect.left);
    EXPECT_EQ(ok->style & 0x0F, BS_DEFPUSHBUTTON);

    // Everything is given back.
    pump(100);
    EXPECT_TRUE(IsWindowEnabled(form->Handle()));
    EXPECT_TRUE(IsWindowEnabled(other.Handle()));
    EXPECT_EQ(GetActiveWindow(), form->Handle());
    EXPECT_EQ(focus(), focused);
}

// The dialog belongs to the active form; when no form of ours is active, to the main form.
TEST_F(ErrorPrompt, BelongsToTheActiveFormElseTheMainForm) {
    TForm other;
    other.ShowAndActivate();
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == other.Handle(); }));
    Watcher toOther(other.Handle(), Act::Ok);
    errorPrompt("m.", "", "rose-bed prompt test");
    toOther.join();
    ASSERT_TRUE(toOther.seen.found);
    EXPECT_EQ(toOther.seen.owner, other.Handle());

    const HWND stranger = CreateWindowExW(0, L"STATIC", L"stranger", WS_POPUP | WS_VISIBLE, 0, 0,
                                          50, 50, nullptr, nullptr, nullptr, nullptr);
    SetForegroundWindow(stranger);
    SetActiveWindow(stranger);
    ASSERT_TRUE(pumpUntil([&] { return GetActiveWindow() == stranger; }));
    Watcher toMain(form->Handle(), Act::Ok);
    errorPrompt("m.", "", "rose-bed prompt test");
    toMain.join();
    // The window that was active gets the activation back, though no form of ours.
    EXPECT_TRUE(pumpUntil([&] { return GetActiveWindow() == stranger; }));
    DestroyWindow(stranger);
    ASSERT_TRUE(toMain.seen.found);
    EXPECT_EQ(toMain.seen.owner, form->Handle());
}

// The static control that holds the dialog's content.
const Child *content(const std::vector<Child> &children) {
    for (const Child &child : children) {
        if (_wcsicmp(child.className.c_str(), L"Static") == 0 &&
            child.text.find(L"Press Cancel") != std::wstring::npos)
            return &child;
    }
    return nullptr;
}

// The lines of `text` split at "\n".
std::vector<std::wstring> linesOf(const std::wstring &text) {
    std::vector<std::wstring> lines(1);
    for (const wchar_t c : text) {
        if (c == L'\n')
            lines.emplace_back();
        else
            lines.back() += c;
    }
    return lines;
}

struct ShapeRow {
    const char *name;
    std::string message;
    // Whether the message's lines run to the column's end.
    bool fills = false;
};

class PromptShapes : public ErrorPrompt, public testing::WithParamInterface<ShapeRow> {};

// Whatever the user typed, each line of the content fits its column (the
// dialog wraps and clips nothing), no bidirectional control reorders the
// program's words, and the end of the message and both sentences are there.
TEST_P(PromptShapes, EveryLineFitsAndReadsInTheApplicationsDirection) {
    Watcher watcher(form->Handle(), Act::Ok);
    const std::string message = "\"" + GetParam().message + "\" is an invalid float.";
    errorPrompt(
        message,
        "\r\rPress OK to ignore and risk data corruption.\rPress Cancel to kill the program.",
        "rose-bed prompt test");
    watcher.join();
    ASSERT_TRUE(watcher.seen.found);
    const Child *text = content(watcher.seen.children);
    ASSERT_TRUE(text) << "no content with the sentences";
    const std::vector<std::wstring> lines = linesOf(text->text);
    ASSERT_GE(lines.size(), 4u);
    EXPECT_NE(lines[lines.size() - 4].find(L" is an invalid float."), std::wstring::npos)
        << "the end of the message is lost";
    EXPECT_EQ(lines.back(), L"Press Cancel to kill the program.");
    ASSERT_EQ(watcher.seen.lineWidths.size(), lines.size());
    ASSERT_GT(watcher.seen.column, 0);
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::wstring &line = lines[i];
        EXPECT_LE(watcher.seen.lineWidths[i], watcher.seen.column)
            << "line " << i << " is clipped or wrapped again";
        // No control to reorder the words, and no mark, which wine would show
        // as a missing glyph: the dialog gives each line its direction. No
        // blank character either: the lines that look empty are the program's.
        for (const wchar_t c : line) {
            EXPECT_FALSE(isBidiControl(c)) << "U+" << std::hex << int(c) << " is shown";
            EXPECT_FALSE(isBlank(c)) << "U+" << std::hex << int(c) << " is shown";
        }
    }
    // The dialog shows the lines as they are: it makes no more of them.
    EXPECT_LE(text->rect.bottom - text->rect.top,
              static_cast<LONG>(lines.size()) * watcher.seen.lineHeight)
        << "the dialog wraps the lines again";
    // A message of one paragraph has no blank line: the only one is before the sentences.
    if (GetParam().message.find_first_of("\r\n") == std::string::npos) {
        for (std::size_t i = 0; i + 1 < lines.size(); ++i)
            EXPECT_EQ(lines[i].empty(), i + 3 == lines.size()) << "line " << i;
    }
    // The column lies within the dialog, and the dialog with both buttons on the screen.
    const RECT &box = watcher.seen.rect;
    if (GetParam().fills) {
        // The text is broken for the column the dialog really gives it: it
        // reaches the dialog's right margin, which is no wider than the left
        // one beside the icon, give or take a letter.
        const LONG letter = watcher.seen.lineWidths[1] / static_cast<LONG>(lines[1].size());
        EXPECT_LE(box.right - text->rect.right,
                  text->rect.left - box.left - GetSystemMetrics(SM_CXICON) + letter)
            << "the text keeps to " << text->rect.left << ".." << text->rect.right
            << " of a dialog " << box.left << ".." << box.right;
    }
    EXPECT_LE(text->rect.right, box.right) << "the text runs past the dialog's edge";
    EXPECT_GE(text->rect.left, box.left);
    EXPECT_GE(box.left, 0);
    EXPECT_LE(box.right, GetSystemMetrics(SM_CXSCREEN));
    EXPECT_GE(box.top, 0);
    EXPECT_LE(box.bottom, GetSystemMetrics(SM_CYSCREEN));
}

// Every bidirectional control before "12" (the rows the Linux prompt runs
// too), sentences between runs of blanks, then texts too long for the dialog.
std::vector<ShapeRow> shapeRows() {
    std::vector<ShapeRow> rows;
    for (const BidiRow &row : kBidiRows)
        rows.push_back({row.name, std::string(row.utf8) + "12"});
    rows.push_back({"BrailleBlankLines", blankLinesText()});
    rows.push_back({"LongLine", std::string(800, 'W'), true});
    rows.push_back({"Spaces", std::string(29998, ' ') + "12abc"});
    rows.push_back({"Megabyte", std::string(1 << 20, '7')});
    rows.push_back({"ManyLines", std::string(300, '\n') + "end"});
    return rows;
}

INSTANTIATE_TEST_SUITE_P(Shapes, PromptShapes, testing::ValuesIn(shapeRows()),
                         [](const auto &row) { return std::string(row.param.name); });

// Under a right-to-left language the dialog is laid out and reads right to left.
TEST_F(ErrorPrompt, RightToLeftApplicationsGetARightToLeftDialog) {
    TIcon icon;
    initializeApplicationWindow("rose-bed", TextDirection::RightToLeft, icon);
    Watcher watcher(form->Handle(), Act::Ok);
    errorPrompt("\"abc\" is an invalid float.", "\r\rPress OK.\rPress Cancel.",
                "rose-bed prompt test");
    watcher.join();
    initializeApplicationWindow("rose-bed", TextDirection::LeftToRight, icon);
    ASSERT_TRUE(watcher.seen.found);
    EXPECT_TRUE(watcher.seen.exStyle & WS_EX_LAYOUTRTL);
    EXPECT_TRUE(childWithText(watcher.seen.children, L"Press Cancel."));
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

} // namespace
} // namespace rose::test
