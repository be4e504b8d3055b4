#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "core/platform/utf16.h"
#include "toolkit/host.h"
#include "toolkit/modal_scope.h"
#include "toolkit/path_in_box.h"
#include "toolkit/prompt_place.h"
#include "toolkit/prompt_shaper.h"
#include "toolkit/reading_rule.h"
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

// Puts `dialog` where every backend puts the prompt, by its final outer size.
void placeDialog(HWND dialog, HWND owner) {
    RECT box{};
    GetWindowRect(dialog, &box);
    const ScreenPoint corner =
        placePrompt(screenAreas(), shownRect(owner), box.right - box.left, box.bottom - box.top);
    SetWindowPos(dialog, nullptr, corner.x, corner.y, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

const std::wstring &okCaption() {
    static const std::wstring caption = platform::utf8ToUtf16(kPromptOkCaption);
    return caption;
}

const std::wstring &cancelCaption() {
    static const std::wstring caption = platform::utf8ToUtf16(kPromptCancelCaption);
    return caption;
}

// The task dialog places itself at its owner: it goes to its place once it
// has its final size (the owner comes as the callback's data).
HRESULT CALLBACK taskDialogEvent(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR owner) {
    if (notification == TDN_CREATED)
        placeDialog(dialog, reinterpret_cast<HWND>(owner));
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

// The message box, where the task dialog is missing, with the captions of
// the prompt rather than the system language's: set as it is activated. It
// goes to its place as it is first activated, with its final size (the
// owner is kept until then).
HHOOK gCaptionHook = nullptr;
std::optional<HWND> gUnplacedOwner;

LRESULT CALLBACK captionHook(int code, WPARAM wParam, LPARAM lParam) {
    if (code == HCBT_ACTIVATE) {
        const auto box = reinterpret_cast<HWND>(wParam);
        SetDlgItemTextW(box, IDOK, okCaption().c_str());
        SetDlgItemTextW(box, IDCANCEL, cancelCaption().c_str());
        if (gUnplacedOwner)
            placeDialog(box, *gUnplacedOwner);
        gUnplacedOwner.reset();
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

// The dialog's content and width: the text broken and shortened for the
// column the dialog gives it on the screen it goes to, so that it wraps
// nothing again and stays on the screen whole.
struct ShapedPrompt {
    std::wstring text;
    UINT width = 0; // in dialog units
};

ShapedPrompt shapeForDialog(const std::string &message, const std::string &rest, HWND owner,
                            TextDirection direction) {
    const PromptLayout layout;
    const std::vector<ScreenRect> areas = screenAreas();
    const ScreenRect area = promptScreen(areas, shownRect(owner));
    const PromptRoom room = promptRoom(area.width, area.height, layout.chromeWidth(),
                                       layout.chromeHeight(), layout.lineHeight(), layout.dpi());
    const std::string shaped = shapePrompt(
        message, rest, [&layout](std::string_view line) { return layout.measure(line); }, room,
        direction, LineMarks::None);
    return {platform::utf8ToUtf16(shaped), layout.units(room.width + layout.chromeWidth())};
}

// The system's task dialog; nothing where the common controls in use lack it.
std::optional<int> showTaskDialog(const ShapedPrompt &shaped, const std::wstring &title, HWND owner,
                                  TextDirection direction) {
    const TaskDialogIndirectFunction show = taskDialogIndirect();
    if (!show)
        return std::nullopt;
    const TASKDIALOG_BUTTON buttons[] = {{IDOK, okCaption().c_str()},
                                         {IDCANCEL, cancelCaption().c_str()}};
    TASKDIALOGCONFIG config{};
    config.cbSize = sizeof config;
    config.hwndParent = owner;
    config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION |
                     (controlReading(direction, ControlKind::Dialog).mirrored ? TDF_RTL_LAYOUT : 0);
    config.pButtons = buttons;
    config.cButtons = 2;
    config.pszWindowTitle = title.c_str();
    config.pszMainIcon = TD_ERROR_ICON;
    config.pszContent = shaped.text.c_str();
    config.nDefaultButton = IDOK;
    config.cxWidth = shaped.width;
    config.pfCallback = taskDialogEvent;
    config.lpCallbackData = reinterpret_cast<LONG_PTR>(owner);
    int button = 0;
    if (FAILED(show(&config, &button, nullptr, nullptr)))
        return std::nullopt;
    return button;
}

// The message box, where the task dialog is missing.
int showMessageBox(const ShapedPrompt &shaped, const std::wstring &title, HWND owner,
                   TextDirection direction) {
    gUnplacedOwner = owner;
    gCaptionHook = SetWindowsHookExW(WH_CBT, captionHook, nullptr, GetCurrentThreadId());
    const int button =
        MessageBoxW(owner, shaped.text.c_str(), title.c_str(),
                    MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1 |
                        (direction == TextDirection::RightToLeft ? MB_RTLREADING | MB_RIGHT : 0));
    if (gCaptionHook)
        UnhookWindowsHookEx(gCaptionHook);
    gCaptionHook = nullptr;
    return button;
}

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    const TextDirection direction =
        isRightToLeft() ? TextDirection::RightToLeft : TextDirection::LeftToRight;
    const HWND owner = ownerWindow();
    const ShapedPrompt shaped = shapeForDialog(message, rest, owner, direction);
    const std::wstring caption = platform::utf8ToUtf16(title);
    const ModalScope modal{Win32ModalWindows{}};
    std::optional<int> button = showTaskDialog(shaped, caption, owner, direction);
    if (!button)
        button = showMessageBox(shaped, caption, owner, direction);
    return *button == IDOK ? PromptAnswer::OK : PromptAnswer::Cancel;
}

void errorBox(const std::string &lead, const std::string &path) {
    // Measured in the font the box writes its text in.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT work{0, 0, kPromptFallbackScreenWidth, kPromptFallbackScreenHeight};
    SystemParametersInfoW(SPI_GETWORKAREA, 0, &work, 0);
    const int width = pathBoxTextWidth(work.right - work.left);
    const std::string text =
        fitPathInBox(lead, path, platform::folderSeparators(), [&](std::string_view part) {
            const std::wstring wide = platform::utf8ToUtf16(std::string(part));
            SIZE size{};
            GetTextExtentPoint32W(dc, wide.c_str(), static_cast<int>(wide.size()), &size);
            return size.cx <= width;
        });
    SelectObject(dc, previous);
    ReleaseDC(nullptr, dc);
    DeleteObject(font);
    MessageBoxW(nullptr, platform::utf8ToUtf16(text).c_str(),
                platform::utf8ToUtf16(kPromptUntitled).c_str(), MB_OK | MB_ICONERROR);
}

} // namespace rose
