/*
 * Runs a form's native window. Messages come in through windowProc and go to onMessage, which
 * paints, scrolls, hands notifications to the controls and looks after the focus. Painted parts
 * keep their places in layout coordinates, and scrolled_ is taken off on the way to the client
 * area; only scrollTo changes it, within the limits that layout_ and fit_ set. components_ owns
 * the controls, while painted_ and windowed_ point at the same objects according to who draws
 * them. Focus moves made here go through setFocusFor, which leaves the cause for the field being
 * entered.
 */
#include "toolkit/win32/tform.h"

#include "core/exceptions.h"
#include "core/platform/utf16.h"
#include "toolkit/guarded.h"
#include "toolkit/tscreen.h"
#include "toolkit/win32/application_window.h"
#include "toolkit/win32/fonts.h"
#include "toolkit/win32/tbutton.h"
#include "toolkit/win32/tedit.h"
#include "toolkit/win32/timage.h"
#include "toolkit/win32/tlabel.h"

#include <algorithm>
#include <utility>

namespace rose {
namespace {

constexpr wchar_t kFormClass[] = L"RoseBedForm";
// Used both to create the window and to work out its frame in SetDesignedPlace, so the two must
// stay the same. WS_CLIPCHILDREN keeps the form's own painting off the native controls.
constexpr DWORD kFormStyle = WS_OVERLAPPEDWINDOW | WS_CLIPCHILDREN;

// The static is set on the first call only, so later forms reuse the class. A failure is
// remembered too: each later call throws again without another try.
void registerFormClass() {
    static const bool registered = [] {
        WNDCLASSEXW windowClass{};
        windowClass.cbSize = sizeof windowClass;
        windowClass.style = CS_DBLCLKS;
        // Messages sent while the window is being created get the default treatment; the
        // constructor puts windowProc in place once the object can answer.
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = moduleInstance();
        windowClass.hCursor = LoadCursorW(nullptr, MAKEINTRESOURCEW(32512)); // IDC_ARROW
        // A system colour given as a class brush is its index plus one, so that index 0 is not
        // taken for no brush.
        windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
        windowClass.lpszClassName = kFormClass;
        return RegisterClassExW(&windowClass) != 0;
    }();
    if (!registered)
        throw Exception("The form's window class could not be registered");
}

ScreenRect windowRect(const RECT &rect) {
    return {rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top};
}

bool focusable(HWND window) {
    return IsWindowEnabled(window) && IsWindowVisible(window);
}

} // namespace

TForm::TForm() : TCustomForm(backendServices()) {
    registerFormClass();
    font_.reset(createFormFont());
    handle_ = CreateWindowExW(formExtendedStyle(), kFormClass, L"", kFormStyle, CW_USEDEFAULT,
                              CW_USEDEFAULT, CW_USEDEFAULT, CW_USEDEFAULT, nullptr, nullptr,
                              moduleInstance(), nullptr);
    if (!handle_)
        throw Exception("Error creating window");
    // Messages reach onMessage() from here on.
    SetWindowLongPtrW(handle_, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));
    // Comes after the user data is set, because windowProc finds its form there.
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(windowProc));
    applyApplicationIcon(handle_);
    TScreen::instance().addForm(this);
}

TForm::~TForm() {
    TScreen::instance().removeForm(this);
    // From here on messages bypass this object. Destroying the controls can still send some to the
    // form, and painted_ and windowed_ then hold pointers to controls already gone.
    SetWindowLongPtrW(handle_, GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(DefWindowProcW));
    // Popping from the back destroys the newest control first, an order the vector's own
    // destructor does not promise. The form's window still exists while they go.
    while (!components_.empty())
        components_.pop_back();
    DestroyWindow(handle_);
    if (brush_)
        DeleteObject(brush_);
}

LRESULT CALLBACK TForm::windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam) {
    auto *form = reinterpret_cast<TForm *>(GetWindowLongPtrW(window, GWLP_USERDATA));
    if (!form)
        return DefWindowProcW(window, message, wParam, lParam);
    // No error of ours unwinds through the system's frames.
    LRESULT result = 0;
    // If onMessage throws, result keeps its 0 and the system gets that as the answer.
    guarded([&] { result = form->onMessage(message, wParam, lParam); });
    return result;
}

LRESULT TForm::onMessage(UINT message, WPARAM wParam, LPARAM lParam) {
    switch (message) {
    case WM_ERASEBKGND:
        // Returning 1 tells the system that the background is done. Without a colour of its own
        // the form falls through to the default, which fills with the class brush.
        if (brush_) {
            RECT client;
            GetClientRect(handle_, &client);
            FillRect(reinterpret_cast<HDC>(wParam), &client, brush_);
            return 1;
        }
        break;
    case WM_PAINT:
        paintClientArea();
        return 0;
    case WM_SIZE:
        arrangeBars();
        return 0;
    case WM_VSCROLL:
        scrollTo(scrolled_.x, scrolledBy(SB_VERT, LOWORD(wParam), scrolled_.y));
        return 0;
    case WM_HSCROLL:
        scrollTo(scrolledBy(SB_HORZ, LOWORD(wParam), scrolled_.x), scrolled_.y);
        return 0;
    case WM_MOUSEWHEEL:
        // A wheel notch of 120 moves the view 60 pixels. Turning towards the user gives -120, so y
        // grows by 60; scrollTo stops it at the ends. A form that does not scroll down leaves the
        // message to the default.
        if (fit_.scrollsDown) {
            scrollTo(scrolled_.x, scrolled_.y - GET_WHEEL_DELTA_WPARAM(wParam) * 60 / WHEEL_DELTA);
            return 0;
        }
        break;
    case WM_COMMAND: {
        // A control's notification carries its window in lParam and the notification code in the
        // high word of wParam. Senders not listed in windowed_ go to the default.
        const auto sender = reinterpret_cast<HWND>(lParam);
        for (TWinControl *control : windowed_) {
            if (control->Handle() == sender) {
                control->notified(HIWORD(wParam));
                return 0;
            }
        }
        break;
    }
    case WM_CLOSE:
        // The window stays until shutdown destroys it.
        closeRequested();
        return 0;
    case WM_ACTIVATE:
        // On leaving, the focused control is remembered if it is a direct child of the form, so
        // that coming back can return to it. The high word is nonzero while the window is
        // minimized, and then no focus is set.
        if (LOWORD(wParam) == WA_INACTIVE) {
            const HWND focus = GetFocus();
            if (focus && GetParent(focus) == handle_)
                lastFocus_ = focus;
        } else if (!HIWORD(wParam)) {
            restoreFocus();
        }
        // The default handling would put the focus on the form window itself, so it is not called.
        return 0;
    case WM_SETFOCUS:
        // The form has no use for the focus itself and passes it on to a control.
        restoreFocus();
        return 0;
    case WM_GETOBJECT:
        // The labels are no windows: the form's object lists them for screen readers.
        if (const auto answer =
                answerAccessibleWithParts(handle_, wParam, lParam, accessibleLabels(painted_)))
            return *answer;
        break;
    default:
        break;
    }
    return DefWindowProcW(handle_, message, wParam, lParam);
}

// Draws the parts that touch the area to be repainted, in list order, so later ones lie over
// earlier ones.
void TForm::paintClientArea() {
    PAINTSTRUCT ps;
    HDC dc = BeginPaint(handle_, &ps);
    // The layout's coordinates, scrolled.
    SetViewportOrgEx(dc, -scrolled_.x, -scrolled_.y, nullptr);
    // The parts' bounds are in layout coordinates, so the paint area is moved there before the two
    // are compared. Scrolled down by 100, a strip at client rows 0 to 50 is compared as 100 to
    // 150.
    OffsetRect(&ps.rcPaint, scrolled_.x, scrolled_.y);
    for (TObject *component : painted_) {
        RECT bounds{};
        RECT overlap{};
        auto *label = dynamic_cast<TLabel *>(component);
        auto *image = dynamic_cast<TImage *>(component);
        // painted_ is filled by NewLabel and NewImage alone, so what is not a label is an image.
        // Another kind of painted part would need its own branch here, or image would be null.
        bounds = label ? label->BoundsRect() : image->BoundsRect();
        if (!IntersectRect(&overlap, &bounds, &ps.rcPaint))
            continue;
        if (label)
            label->Paint(dc);
        else
            image->Paint(dc);
    }
    EndPaint(handle_, &ps);
}

// Takes layout coordinates, as the labels and images keep them. With the view scrolled down by
// 100, a part at 150 is repainted at 50.
void TForm::invalidate(const RECT &rect) {
    RECT seen = rect;
    OffsetRect(&seen, -scrolled_.x, -scrolled_.y);
    // TRUE has the background erased first. Labels draw only their letters, so old text would
    // otherwise show through the new.
    InvalidateRect(handle_, &seen, TRUE);
}

void TForm::arrangeBars() {
    RECT client{};
    GetClientRect(handle_, &client);
    const auto arrange = [&](int bar, bool wanted, LONG length, LONG seen) {
        ShowScrollBar(handle_, bar, wanted);
        if (!wanted)
            return;
        SCROLLINFO info{};
        info.cbSize = sizeof info;
        info.fMask = SIF_RANGE | SIF_PAGE;
        info.nMin = 0;
        // The range is inclusive, and the bar itself stops a page short of its end. For a layout
        // 600 high with 400 in view, nMax is 599 and the furthest position 599 - 400 + 1 = 200,
        // the same limit scrollTo uses.
        info.nMax = std::max(0L, length - 1);
        info.nPage = static_cast<UINT>(std::max(0L, seen));
        SetScrollInfo(handle_, bar, &info, TRUE);
    };
    arrange(SB_VERT, fit_.scrollsDown, layout_.cy, client.bottom);
    arrange(SB_HORZ, fit_.scrollsAcross, layout_.cx, client.right);
    // A window that has grown may now be scrolled too far; asking for the present position again
    // brings it back within the new limits.
    scrollTo(scrolled_.x, scrolled_.y);
}

// The result may lie outside the range, since scrollTo limits it.
int TForm::scrolledBy(int bar, WORD request, int position) const {
    SCROLLINFO info{};
    info.cbSize = sizeof info;
    info.fMask = SIF_ALL;
    GetScrollInfo(handle_, bar, &info);
    const int page = static_cast<int>(info.nPage);
    switch (request) {
    case SB_LINEUP:
        return position - 20;
    case SB_LINEDOWN:
        return position + 20;
    case SB_PAGEUP:
        return position - page;
    case SB_PAGEDOWN:
        return position + page;
    case SB_THUMBTRACK:
    case SB_THUMBPOSITION:
        // The position in the message has only 16 bits; nTrackPos gives the thumb's place in full,
        // also during a drag.
        return info.nTrackPos;
    case SB_TOP:
        return 0;
    case SB_BOTTOM:
        return info.nMax;
    default:
        return position;
    }
}

void TForm::scrollTo(int x, int y) {
    RECT client{};
    GetClientRect(handle_, &client);
    // A direction without scrolling stays at 0. Otherwise, with a length of 600 and 400 in view, a
    // request for 250 becomes 200 and one for -20 becomes 0. The inner max keeps the upper limit
    // from falling below 0 when the view is larger than the layout.
    const auto kept = [](bool scrolls, int at, LONG length, LONG seen) {
        return scrolls ? std::clamp(at, 0, static_cast<int>(std::max(0L, length - seen))) : 0;
    };
    const POINT wanted{kept(fit_.scrollsAcross, x, layout_.cx, client.right),
                       kept(fit_.scrollsDown, y, layout_.cy, client.bottom)};
    if (wanted.x == scrolled_.x && wanted.y == scrolled_.y)
        return;
    // The content moves against the view: going from 0 to 60 shifts the pixels by -60.
    const int byX = static_cast<int>(scrolled_.x - wanted.x);
    const int byY = static_cast<int>(scrolled_.y - wanted.y);
    scrolled_ = wanted;
    // SW_SCROLLCHILDREN moves the native controls along with the painted parts. The strip laid
    // bare is invalidated and painted later with the new scrolled_, which is already set.
    ScrollWindowEx(handle_, byX, byY, nullptr, nullptr, nullptr, nullptr,
                   SW_SCROLLCHILDREN | SW_INVALIDATE | SW_ERASE);
    if (fit_.scrollsDown)
        SetScrollPos(handle_, SB_VERT, static_cast<int>(wanted.y), TRUE);
    if (fit_.scrollsAcross)
        SetScrollPos(handle_, SB_HORZ, static_cast<int>(wanted.x), TRUE);
}

TCustomForm::InSight TForm::Sighted(const Bounds &bounds) const {
    // In the client area's pixels: the layout stands scrolled there.
    RECT client{};
    GetClientRect(handle_, &client);
    return {{0, 0, client.right, client.bottom},
            {bounds.left - static_cast<int>(scrolled_.x),
             bounds.top - static_cast<int>(scrolled_.y), bounds.width, bounds.height}};
}

// A step past either end stops at the end.
void TForm::ScrollView(ScrollStep step) {
    scrollTo(static_cast<int>(scrolled_.x) + step.across,
             static_cast<int>(scrolled_.y) + step.down);
}

void TForm::SetCaption(const std::string &caption) {
    SetWindowTextW(handle_, platform::utf8ToUtf16(caption).c_str());
}

void TForm::SetColor(Rgb color) {
    color_ = color;
    // The brush belongs to the form, so the old one is freed before it is replaced.
    if (brush_)
        DeleteObject(brush_);
    brush_ = CreateSolidBrush(RGB(color.red, color.green, color.blue));
    InvalidateRect(handle_, nullptr, TRUE);
}

// The size given is that of the client area; the window is larger by its frame. If the frame adds
// 16 by 39, a form of 400 by 300 asks for a window of 416 by 339.
void TForm::SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) {
    layout_ = {clientWidth, clientHeight};
    // The frame and title bar are added outside the client area.
    RECT frame{0, 0, 0, 0};
    // Starting from an empty rectangle, what comes back is the frame alone.
    AdjustWindowRectEx(&frame, kFormStyle, FALSE, formExtendedStyle());
    const int frameWidth = frame.right - frame.left;
    const int frameHeight = frame.bottom - frame.top;
    const std::vector<ScreenRect> screens = screenAreas();
    // Stands when no monitor could be listed: full size, no scrolling.
    fit_ = {clientWidth, clientHeight, false, false};
    if (!screens.empty()) {
        // A screen too short or narrow for the window: as large a client area
        // as it holds, scrolling. A window's scroll bar takes from its client area.
        const ScreenRect area = promptScreen(
            screens, ScreenRect{left, top, clientWidth + frameWidth, clientHeight + frameHeight});
        fit_ = fitClient(clientWidth, clientHeight, area.width - frameWidth,
                         area.height - frameHeight, GetSystemMetrics(SM_CXVSCROLL));
    }
    const int width = fit_.width + frameWidth;
    const int height = fit_.height + frameHeight;
    const ScreenPoint corner = placeForm(screens, {left, top, width, height});
    SetWindowPos(handle_, nullptr, corner.x, corner.y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
    // WM_SIZE comes only when the size changes, so the bars are also set here for a window that
    // already had this size.
    arrangeBars();
}

int TForm::ClientWidth() const {
    RECT client{};
    GetClientRect(handle_, &client);
    return client.right - client.left;
}

namespace {

// The free area of the monitor that holds most of `window`.
RECT workAreaOf(HWND window) {
    MONITORINFO monitor{};
    // GetMonitorInfoW requires the structure's size to be filled in beforehand.
    monitor.cbSize = sizeof monitor;
    GetMonitorInfoW(MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST), &monitor);
    return monitor.rcWork;
}

} // namespace

// Whatever the window has beside its client area, a vertical scroll bar included, is taken off the
// work area. With 1920 free, a window of 416 and a client area of 400, this gives 1904.
int TForm::WidestClientWidth() const {
    RECT outer{};
    GetWindowRect(handle_, &outer);
    const RECT area = workAreaOf(handle_);
    return area.right - area.left - (outer.right - outer.left - ClientWidth());
}

void TForm::SetClientWidth(int clientWidth) {
    // Set before the window is resized, because the WM_SIZE that follows reads it in arrangeBars.
    layout_.cx = clientWidth;
    RECT outer{};
    GetWindowRect(handle_, &outer);
    // The window grows by as much as the client area does: 416 wide with 400 inside, asked for
    // 500, becomes 516. The height is kept.
    const int width = outer.right - outer.left + clientWidth - ClientWidth();
    const int height = outer.bottom - outer.top;
    const RECT area = workAreaOf(handle_);
    const ScreenPoint corner =
        keptOn({area.left, area.top, area.right - area.left, area.bottom - area.top},
               {outer.left, outer.top, width, height});
    SetWindowPos(handle_, nullptr, corner.x, corner.y, width, height,
                 SWP_NOZORDER | SWP_NOACTIVATE);
}

// Makes a control of the form, owned by it and listed in `kind` (painted by the
// form, or a window of its own).
template <typename Control, typename List> Control *TForm::adopt(List &kind) {
    auto control = std::make_unique<Control>(*this);
    Control *result = control.get();
    // The list holds a plain pointer, good for as long as components_ keeps the control.
    kind.push_back(result);
    components_.push_back(std::move(control));
    return result;
}

ILabel *TForm::NewLabel() {
    return adopt<TLabel>(painted_);
}

IImage *TForm::NewImage() {
    return adopt<TImage>(painted_);
}

IEdit *TForm::NewEdit() {
    return adopt<TEdit>(windowed_);
}

IButton *TForm::NewButton() {
    return adopt<TButton>(windowed_);
}

void TForm::SetTabOrder(const std::vector<IControl *> &controls) {
    // The first control goes to the top and each next one directly behind the one before. Labels
    // and images have no window and are passed over.
    HWND previous = HWND_TOP;
    for (IControl *control : controls) {
        auto *windowed = dynamic_cast<TWinControl *>(control);
        if (!windowed)
            continue;
        // The window order follows the tab order, as the native dialog keys expect.
        SetWindowPos(windowed->Handle(), previous, 0, 0, 0, 0,
                     SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
        previous = windowed->Handle();
    }
}

TWinControl *TForm::controlOf(HWND window) const {
    for (TWinControl *control : windowed_) {
        if (control->Handle() == window)
            return control;
    }
    return nullptr;
}

// The form's rules see the key first. When they neither swallow it nor find a native control at
// the target, the answer is false and the message is dispatched as usual.
bool TForm::keyMessage(const MSG &message, const KeyStroke &stroke) {
    TWinControl *control = controlOf(message.hwnd);
    const KeyAction action = handleKey(dynamic_cast<IControl *>(control), stroke);
    if (action == KeyAction::Ignore)
        return true;
    return control && control->performKey(action, message);
}

FocusCause TForm::takeFocusCause(HWND previous) {
    // The exchange empties focusCause_, so one move's cause cannot be read a second time.
    if (const std::optional<FocusCause> cause = std::exchange(focusCause_, std::nullopt))
        return *cause;
    // A move the form did not make: from another control of the form it is
    // the keyboard's (the system's own navigation), from elsewhere a return.
    return previous && GetParent(previous) == handle_ ? FocusCause::Keyboard : FocusCause::Return;
}

void TForm::HideWindow() {
    ShowWindow(handle_, SW_HIDE);
}

// Labels and images fail the cast and so cannot take the focus.
bool TForm::CanTakeFocus(IControl *control, bool tabStopsOnly) const {
    const auto *windowed = dynamic_cast<const TWinControl *>(control);
    return windowed && focusable(windowed->Handle()) &&
           (!tabStopsOnly || (GetWindowLongW(windowed->Handle(), GWL_STYLE) & WS_TABSTOP));
}

void TForm::setFocusFor(HWND window, FocusCause cause) {
    // SetFocus sends its messages before it returns, so the entered field can read the cause
    // meanwhile. The reset clears a cause that nobody took, which would otherwise be credited to a
    // later move.
    focusCause_ = cause;
    SetFocus(window);
    focusCause_.reset();
}

void TForm::GiveFocus(IControl *control, FocusCause cause) {
    if (auto *windowed = dynamic_cast<TWinControl *>(control))
        setFocusFor(windowed->Handle(), cause);
}

void TForm::restoreFocus() {
    // The remembered window may since have been destroyed, disabled or hidden; the first control
    // is used then.
    if (lastFocus_ && IsWindow(lastFocus_) && focusable(lastFocus_))
        setFocusFor(lastFocus_, FocusCause::Return);
    else
        focusFirstControl();
}

void TForm::ShowAndActivate() {
    ShowWindow(handle_, SW_SHOWNORMAL);
    SetForegroundWindow(handle_);
    BringWindowToTop(handle_);
    // Windows counts the children of a hidden window as not visible, so CanTakeFocus refuses each
    // control until the form has been shown.
    windowShown();
}

TForm *formOfWindow(HWND window) {
    if (!window)
        return nullptr;
    // Climbs from a control to its top-level window, the one a form would have as its handle.
    const HWND root = GetAncestor(window, GA_ROOT);
    const auto &forms = TScreen::instance().forms();
    const auto found =
        std::ranges::find_if(forms, [&](TForm *form) { return form->Handle() == root; });
    return found == forms.end() ? nullptr : *found;
}

// The vector travels to the callback as its LPARAM, since a system callback cannot capture.
// Monitors listed as B, A, C with A primary come out as A, B, C. One whose details cannot be read
// is left out, so the result may be empty.
std::vector<ScreenRect> screenAreas() {
    std::vector<ScreenRect> areas;
    EnumDisplayMonitors(
        nullptr, nullptr,
        [](HMONITOR handle, HDC, LPRECT, LPARAM list) -> BOOL {
            MONITORINFO monitor{};
            monitor.cbSize = sizeof monitor;
            if (GetMonitorInfoW(handle, &monitor)) {
                auto &all = *reinterpret_cast<std::vector<ScreenRect> *>(list);
                const ScreenRect area = windowRect(monitor.rcWork);
                if (monitor.dwFlags & MONITORINFOF_PRIMARY)
                    all.insert(all.begin(), area);
                else
                    all.push_back(area);
            }
            return TRUE;
        },
        reinterpret_cast<LPARAM>(&areas));
    return areas;
}

} // namespace rose
