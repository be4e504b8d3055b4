#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "core/platform/utf16.h"
#include "toolkit/host.h"
#include "toolkit/rules/prompt_pipeline.h"
#include "toolkit/rules/reading_rule.h"
#include "toolkit/tscreen.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/tform.h"

#include <windows.h>

#include <commctrl.h>

#include <iterator>
#include <optional>
#include <string_view>
#include <vector>

namespace rose {
namespace {

// The native side of the prompt's modal scope.
struct Win32ModalWindows {
    using Window = HWND;
    static std::vector<Window> forms() {
        std::vector<Window> all;
        for (TForm *form : TScreen::instance().forms())
            all.push_back(form->Handle());
        return all;
    }
    static bool exists(Window window) { return window && IsWindow(window); }
    static bool enabled(Window window) { return IsWindowEnabled(window); }
    static void setEnabled(Window window, bool on) { EnableWindow(window, on); }
    static Window activeWindow() { return GetActiveWindow(); }
    static Window focusedControl() { return GetFocus(); }
    static void activate(Window window) { SetActiveWindow(window); }
    static void focus(Window window) { SetFocus(window); }
};

// The window the dialog belongs to: the active form, else the main form, else
// the application window.
HWND ownerWindow() {
    TForm *main = formHost() ? dynamic_cast<TForm *>(formHost()->mainForm()) : nullptr;
    TForm *owner = promptOwner(TScreen::instance().activeForm(), main);
    return owner ? owner->Handle() : applicationWindow();
}

ScreenRect screenRect(const RECT &rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

// Where the window the dialog belongs to is, if it is shown (the application
// window never is).
std::optional<ScreenRect> shownRect(HWND window) {
    RECT rect{};
    if (!window || !IsWindowVisible(window) || !GetWindowRect(window, &rect))
        return std::nullopt;
    return screenRect(rect);
}

// Puts `dialog` where `place` says, by its final outer size.
void placeDialog(HWND dialog, const PromptPlacer &place) {
    RECT box{};
    GetWindowRect(dialog, &box);
    const ScreenPoint corner = place(box.right - box.left, box.bottom - box.top);
    SetWindowPos(dialog, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The task dialog places itself at its owner: it goes to its place once it
// has its final size (the placer comes as the callback's data).
HRESULT CALLBACK taskDialogEvent(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR place) {
    if (notification == TDN_CREATED)
        placeDialog(dialog, *reinterpret_cast<const PromptPlacer *>(place));
    return S_OK;
}

// The text column of the task dialog: its content is written in the
// system's message font, right of the icon, inside the dialog's margins.
class PromptLayout {
public:
    PromptLayout() {
        NONCLIENTMETRICSW metrics{};
        metrics.cbSize = sizeof metrics;
        SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
        font_.reset(CreateFontIndirectW(&metrics.lfMessageFont));
        dc_ = GetDC(nullptr);
        old_ = SelectObject(dc_, font_.get());
        TEXTMETRICW text{};
        GetTextMetricsW(dc_, &text);
        lineHeight_ = text.tmHeight;
        dpi_ = GetDeviceCaps(dc_, LOGPIXELSY);
        SIZE letters{};
        GetTextExtentPoint32W(dc_, kLetters, kLetterCount, &letters);
        // The average letter width, rounded.
        baseUnit_ = std::max(1L, (letters.cx / (kLetterCount / 2) + 1) / 2);
        captionHeight_ = GetSystemMetrics(SM_CYCAPTION) + 2 * GetSystemMetrics(SM_CYFIXEDFRAME);
        frameWidth_ = 2 * GetSystemMetrics(SM_CXFIXEDFRAME);
    }
    ~PromptLayout() {
        SelectObject(dc_, old_);
        ReleaseDC(nullptr, dc_);
    }
    PromptLayout(const PromptLayout &) = delete;
    PromptLayout &operator=(const PromptLayout &) = delete;

    int measure(std::string_view text) const {
        const std::wstring wide = platform::utf8ToUtf16(text);
        SIZE size{};
        GetTextExtentPoint32W(dc_, wide.c_str(), static_cast<int>(wide.size()), &size);
        return size.cx;
    }
    int lineHeight() const { return lineHeight_; }
    int dpi() const { return dpi_; }
    // Dialog units across to pixels and back, as the dialog converts them.
    int pixels(int units) const { return MulDiv(units, baseUnit_, 4); }
    UINT units(int pixels) const { return static_cast<UINT>(MulDiv(pixels, 4, baseUnit_)); }
    // Beside the text: the frame, the margins and the icon with its spacing.
    int chromeWidth() const {
        return frameWidth_ + 2 * pixels(kMargin) + GetSystemMetrics(SM_CXICON) + pixels(kMargin);
    }
    // Above and below the text: the caption, the margins and the button row.
    int chromeHeight() const {
        return captionHeight_ + 4 * pixels(kMargin) + pixels(kButtonHeight);
    }

private:
    static constexpr wchar_t kLetters[] = L"ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz";
    static constexpr int kLetterCount = static_cast<int>(std::size(kLetters)) - 1;
    // The task dialog's spacing and button height, in dialog units.
    static constexpr int kMargin = 5;
    static constexpr int kButtonHeight = 14;

    FontHandle font_;
    HDC dc_ = nullptr;
    HGDIOBJ old_ = nullptr;
    int lineHeight_ = 0;
    int dpi_ = kPromptDesignDpi;
    long baseUnit_ = 1;
    int captionHeight_ = 0;
    int frameWidth_ = 0;
};

// The message box, where the task dialog is missing (and for the plain
// box), with the look's captions rather than the system language's: set as
// it is activated. It goes to its place as it is first activated, with its
// final size (the placer is kept until then).
HHOOK gCaptionHook = nullptr;
const std::vector<std::wstring> *gCaptions = nullptr;
const PromptPlacer *gUnplaced = nullptr;

LRESULT CALLBACK captionHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        if (gCaptions) {
            SetDlgItemTextW(box, IDOK, gCaptions->front().c_str());
            if (gCaptions->size() > 1)
                SetDlgItemTextW(box, IDCANCEL, gCaptions->back().c_str());
        }
        gCaptions = nullptr;
        if (gUnplaced)
            placeDialog(box, *gUnplaced);
        gUnplaced = nullptr;
    }
    return CallNextHookEx(gCaptionHook, code, wParam, lParam);
}

using TaskDialogIndirectFunction = HRESULT(WINAPI *)(const TASKDIALOGCONFIG *, int *, int *,
                                                     BOOL *);

// The system's task dialog, where the common controls in use have it.
TaskDialogIndirectFunction taskDialogIndirect() {
    const HMODULE controls = GetModuleHandleW(L"comctl32.dll");
    if (!controls)
        return nullptr;
    return reinterpret_cast<TaskDialogIndirectFunction>(
        reinterpret_cast<void (*)()>(GetProcAddress(controls, "TaskDialogIndirect")));
}

// The system's task dialog, or the message box where the common controls
// in use lack it (and for the plain box): the system draws it, measured here
// in the system's message font.
class Win32PromptSurface final : public PromptSurface {
public:
    // `owner`: the window it belongs to, where that still exists.
    Win32PromptSurface(bool taskDialog, HWND owner)
        : taskDialog_(taskDialog), owner_(owner && IsWindow(owner) ? owner : nullptr) {}

    std::vector<ScreenRect> screenAreas() const override { return rose::screenAreas(); }
    std::optional<ScreenRect> ownerRect() const override { return shownRect(owner_); }

    PromptChrome prepare(const PromptLook &look) override {
        title_ = platform::utf8ToUtf16(look.title);
        captions_.clear();
        for (const std::string &caption : look.buttons)
            captions_.push_back(platform::utf8ToUtf16(caption));
        direction_ = look.direction;
        cancelAnswer_ = look.cancelAnswer;
        layout_.emplace();
        // DrawText takes each line's direction from the control
        // (DT_RTLREADING), where a mark could only show as a missing glyph.
        return {layout_->chromeWidth(), layout_->chromeHeight(), layout_->lineHeight(),
                layout_->dpi(), LineMarks::None};
    }

    int textWidth(std::string_view line) override { return layout_->measure(line); }

    std::size_t show(const std::string &text, int columnWidth, const PromptPlacer &place) override {
        const std::wstring content = platform::utf8ToUtf16(text);
        std::optional<int> button;
        if (taskDialog_)
            button = showTaskDialog(content, columnWidth, place);
        if (!button)
            button = showMessageBox(content, place);
        return *button == IDOK ? 0 : cancelAnswer_;
    }

private:
    // The system's task dialog; nothing where the common controls in use lack it.
    std::optional<int> showTaskDialog(const std::wstring &content, int columnWidth,
                                      const PromptPlacer &place) {
        const TaskDialogIndirectFunction taskDialog = taskDialogIndirect();
        if (!taskDialog)
            return std::nullopt;
        std::vector<TASKDIALOG_BUTTON> buttons;
        for (std::size_t i = 0; i < captions_.size(); ++i)
            buttons.push_back(
                {i == cancelAnswer_ && i > 0 ? IDCANCEL : IDOK, captions_[i].c_str()});
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof config;
        config.hwndParent = owner_;
        config.dwFlags =
            TDF_ALLOW_DIALOG_CANCELLATION |
            (controlReading(direction_, ControlKind::Dialog).mirrored ? TDF_RTL_LAYOUT : 0);
        config.pButtons = buttons.data();
        config.cButtons = static_cast<UINT>(buttons.size());
        config.pszWindowTitle = title_.c_str();
        config.pszMainIcon = TD_ERROR_ICON;
        config.pszContent = content.c_str();
        config.nDefaultButton = IDOK;
        config.cxWidth = layout_->units(columnWidth + layout_->chromeWidth());
        config.pfCallback = taskDialogEvent;
        config.lpCallbackData = reinterpret_cast<LONG_PTR>(&place);
        int button = 0;
        if (FAILED(taskDialog(&config, &button, nullptr, nullptr)))
            return std::nullopt;
        return button;
    }

    int showMessageBox(const std::wstring &content, const PromptPlacer &place) {
        gCaptions = &captions_;
        gUnplaced = &place;
        gCaptionHook = SetWindowsHookExW(WH_CBT, captionHook, nullptr, GetCurrentThreadId());
        const int button = MessageBoxW(
            owner_, content.c_str(), title_.c_str(),
            static_cast<UINT>(
                (captions_.size() > 1 ? MB_OKCANCEL : MB_OK) | MB_ICONERROR | MB_DEFBUTTON1 |
                (direction_ == TextDirection::RightToLeft ? MB_RTLREADING | MB_RIGHT : 0)));
        if (gCaptionHook)
            UnhookWindowsHookEx(gCaptionHook);
        gCaptionHook = nullptr;
        gCaptions = nullptr;
        gUnplaced = nullptr;
        return button;
    }

    bool taskDialog_;
    HWND owner_ = nullptr;
    std::wstring title_;
    std::vector<std::wstring> captions_;
    TextDirection direction_ = TextDirection::LeftToRight;
    std::size_t cancelAnswer_ = 0;
    std::optional<PromptLayout> layout_;
};

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    Win32PromptSurface surface(true, ownerWindow());
    const TextDirection direction =
        isRightToLeft() ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    return showErrorPrompt(Win32ModalWindows{}, surface, message, rest, title, direction);
}

void errorBox(const std::string &lead, const std::string &path) {
    // The plain box stays the system's message box; shown while no window
    // of the program is (as the program ends), it stands alone.
    const HWND owner = ownerWindow();
    Win32PromptSurface surface(false, IsWindowVisible(owner) ? owner : nullptr);
    showErrorBox(Win32ModalWindows{}, surface, lead, path, platform::folderSeparators());
}

} // namespace rose
