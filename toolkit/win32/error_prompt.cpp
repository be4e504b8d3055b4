#include "toolkit/error_prompt.h"

#include "core/platform/platform.h"
#include "core/platform/utf16.h"
#include "toolkit/host.h"
#include "toolkit/path_in_box.h"
#include "toolkit/tscreen.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/prompt_text.h"
#include "toolkit/win32/tform.h"

#include <windows.h>

#include <commctrl.h>

#include <algorithm>
#include <vector>

namespace rose {
namespace {

// Keeps what the dialog takes away (enabled forms, active window, focus) and gives it back.
class ModalState {
public:
    ModalState() : active_(GetActiveWindow()), focus_(GetFocus()) {
        for (TForm *form : TScreen::instance().forms()) {
            if (IsWindowEnabled(form->Handle())) {
                disabled_.push_back(form->Handle());
                EnableWindow(form->Handle(), FALSE);
            }
        }
    }
    ~ModalState() {
        for (const HWND form : disabled_) {
            if (IsWindow(form))
                EnableWindow(form, TRUE);
        }
        if (active_ && IsWindow(active_))
            SetActiveWindow(active_);
        if (focus_ && IsWindow(focus_))
            SetFocus(focus_);
    }
    ModalState(const ModalState &) = delete;
    ModalState &operator=(const ModalState &) = delete;

private:
    std::vector<HWND> disabled_;
    HWND active_;
    HWND focus_;
};

// The window the dialog belongs to: the active form, else the main form, else
// the application window.
HWND ownerWindow() {
    if (TForm *active = TScreen::instance().activeForm())
        return active->Handle();
    if (TFormHost *host = formHost()) {
        if (auto *main = dynamic_cast<TForm *>(host->mainForm()))
            return main->Handle();
    }
    return applicationWindow();
}

// Puts `dialog` in the middle of the screen it is on, by its final size.
void centreOnScreen(HWND dialog) {
    RECT box{};
    GetWindowRect(dialog, &box);
    MONITORINFO monitor{};
    monitor.cbSize = sizeof monitor;
    if (!GetMonitorInfoW(MonitorFromWindow(dialog, MONITOR_DEFAULTTOPRIMARY), &monitor))
        return;
    const RECT &screen = monitor.rcMonitor;
    const int width = box.right - box.left;
    const int height = box.bottom - box.top;
    SetWindowPos(dialog, nullptr, screen.left + (screen.right - screen.left - width) / 2,
                 screen.top + (screen.bottom - screen.top - height) / 2, 0, 0,
                 SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// Some hosts of the task dialog (wine) place it at its owner: it goes to the
// middle of the screen once it has its final size.
HRESULT CALLBACK taskDialogEvent(HWND dialog, UINT notification, WPARAM, LPARAM, LONG_PTR) {
    if (notification == TDN_CREATED)
        centreOnScreen(dialog);
    return S_OK;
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

} // namespace

PromptAnswer errorPrompt(const std::string &message, const std::string &rest,
                         const std::string &title) {
    // Whatever the message holds, the dialog stays on the screen with both
    // sentences and both buttons.
    std::wstring text =
        shortenPromptMessage(platform::utf8ToUtf16(message)) + platform::utf8ToUtf16(rest);
    std::ranges::replace(text, L'\r', L'\n');
    const std::wstring caption = platform::utf8ToUtf16(title);
    const HWND owner = ownerWindow();
    const ModalState modal;

    int button = 0;
    if (const TaskDialogIndirectFunction show = taskDialogIndirect()) {
        TASKDIALOGCONFIG config{};
        config.cbSize = sizeof config;
        config.hwndParent = owner;
        // Centred on the screen, not on the owner.
        config.dwFlags = TDF_ALLOW_DIALOG_CANCELLATION;
        config.dwCommonButtons = TDCBF_OK_BUTTON | TDCBF_CANCEL_BUTTON;
        config.pszWindowTitle = caption.c_str();
        config.pszMainIcon = TD_ERROR_ICON;
        config.pszContent = text.c_str();
        config.nDefaultButton = IDOK;
        config.pfCallback = taskDialogEvent;
        if (SUCCEEDED(show(&config, &button, nullptr, nullptr)))
            return button == IDOK ? PromptAnswer::OK : PromptAnswer::Cancel;
    }
    button = MessageBoxW(owner, text.c_str(), caption.c_str(),
                         MB_OKCANCEL | MB_ICONERROR | MB_DEFBUTTON1);
    return button == IDOK ? PromptAnswer::OK : PromptAnswer::Cancel;
}

void errorBox(const std::string &lead, const std::string &path) {
    // Measured in the font the box writes its text in.
    NONCLIENTMETRICSW metrics{};
    metrics.cbSize = sizeof metrics;
    SystemParametersInfoW(SPI_GETNONCLIENTMETRICS, sizeof metrics, &metrics, 0);
    const HFONT font = CreateFontIndirectW(&metrics.lfMessageFont);
    const HDC dc = GetDC(nullptr);
    const HGDIOBJ previous = SelectObject(dc, font);
    RECT work{0, 0, 800, 600};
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
    MessageBoxW(nullptr, platform::utf8ToUtf16(text).c_str(), L"Error", MB_OK | MB_ICONERROR);
}

} // namespace rose
