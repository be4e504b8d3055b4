/*
 * Keeps the hidden window that stands for the application, and the icons and reading direction
 * that other windows take from here. initializeApplicationWindow fills this shared state, so
 * styles and icons asked for earlier come out left-to-right and without an icon.
 * setWindowSystemOpen(false) destroys the window, while the icons live as long as the TIcon images
 * that hold them.
 */
#include "toolkit/win32/application_window.h"

#include "core/platform/utf16.h"
#include "toolkit/application_platform.h"
#include "toolkit/guarded.h"

namespace rose {
namespace {

HWND gApplicationWindow = nullptr;
HICON gBigIcon = nullptr;
HICON gSmallIcon = nullptr;
TextDirection gDirection = TextDirection::LeftToRight;
bool gWindowSystemOpen = false;

constexpr wchar_t kApplicationClass[] = L"RoseBedApplication";

LRESULT CALLBACK applicationProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    if (message == WM_CLOSE) {
        // A close request to the application window goes on to the main form.
        guarded([] { closeApplication(); });
        // Not passed on: DefWindowProcW would destroy the window on WM_CLOSE and leave
        // gApplicationWindow holding a dead handle.
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

// Loaded without LR_SHARED, so the caller must destroy the icon; null when the load fails.
HICON loadMainIcon(int metricX, int metricY) {
    return static_cast<HICON>(LoadImageW(moduleInstance(), L"MAINICON", IMAGE_ICON,
                                         GetSystemMetrics(metricX), GetSystemMetrics(metricY),
                                         LR_DEFAULTCOLOR));
}

} // namespace

TIcon::Images::~Images() {
    if (big)
        DestroyIcon(big);
    if (small)
        DestroyIcon(small);
    // The globals only borrow these handles: cleared here, they cannot hand a destroyed icon to
    // applyApplicationIcon. The comparison spares the icons of another TIcon set since.
    if (gBigIcon == big)
        gBigIcon = nullptr;
    if (gSmallIcon == small)
        gSmallIcon = nullptr;
}

TIcon::TIcon() = default;
TIcon::~TIcon() = default;

HINSTANCE moduleInstance() {
    return GetModuleHandleW(nullptr);
}

HWND applicationWindow() {
    return gApplicationWindow;
}

bool isRightToLeft() {
    return gDirection == TextDirection::RightToLeft;
}

DWORD readingExtendedStyle(ControlKind kind) {
    const ControlReading reading = controlReading(gDirection, kind);
    // A reading with only rightToLeft and leftScrollBar set gives WS_EX_RTLREADING |
    // WS_EX_LEFTSCROLLBAR, 0x2000 | 0x4000 = 0x6000.
    return (reading.rightToLeft ? WS_EX_RTLREADING : 0) | (reading.alignRight ? WS_EX_RIGHT : 0) |
           (reading.leftScrollBar ? WS_EX_LEFTSCROLLBAR : 0) |
           (reading.mirrored ? WS_EX_LAYOUTRTL : 0);
}

UINT labelTextFlags() {
    const ControlReading reading = controlReading(gDirection, ControlKind::Label);
    return (reading.rightToLeft ? DT_RTLREADING : 0) | (reading.alignRight ? DT_RIGHT : DT_LEFT);
}

DWORD formExtendedStyle() {
    return readingExtendedStyle(ControlKind::Form);
}

// A null icon is skipped, since WM_SETICON with null would remove the one the window has.
void applyApplicationIcon(HWND window) {
    if (gBigIcon)
        SendMessageW(window, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(gBigIcon));
    if (gSmallIcon)
        SendMessageW(window, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(gSmallIcon));
}

void setWindowSystemOpen(bool open) {
    gWindowSystemOpen = open;
    if (!open && gApplicationWindow) {
        DestroyWindow(gApplicationWindow);
        // Cleared so that a later initializeApplicationWindow makes a new window rather than
        // returning early.
        gApplicationWindow = nullptr;
    }
}

bool windowSystemReady() {
    return gWindowSystemOpen;
}

void initializeApplicationWindow(const std::string &title, TextDirection direction, TIcon &icon) {
    gDirection = direction;
    if (!icon.images) {
        icon.images = std::make_unique<TIcon::Images>();
        icon.images->big = loadMainIcon(SM_CXICON, SM_CYICON);
        icon.images->small = loadMainIcon(SM_CXSMICON, SM_CYSMICON);
    }
    gBigIcon = icon.images->big;
    gSmallIcon = icon.images->small;
    // A repeat call has by now taken over the new direction and icons; the window itself, with its
    // title, stays.
    if (gApplicationWindow)
        return;
    WNDCLASSEXW windowClass{};
    windowClass.cbSize = sizeof windowClass;
    windowClass.lpfnWndProc = applicationProc;
    windowClass.hInstance = moduleInstance();
    windowClass.hIcon = gBigIcon;
    windowClass.hIconSm = gSmallIcon;
    windowClass.lpszClassName = kApplicationClass;
    RegisterClassExW(&windowClass);
    // Never shown: the main form keeps its own task-bar entry, which on an X
    // desktop can only carry the window's caption.
    gApplicationWindow = CreateWindowExW(0, kApplicationClass, platform::utf8ToUtf16(title).c_str(),
                                         WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, 0, 0,
                                         0, 0, nullptr, nullptr, moduleInstance(), nullptr);
    applyApplicationIcon(gApplicationWindow);
}

} // namespace rose
