// The native top-level window of a form. Reading the layout record is
// TCustomForm's; this supplies the window, paints its client area, the labels
// and the picture in layout order, makes the native controls and moves the
// focus among them.
#pragma once

#include "toolkit/rules/prompt_place.h"
#include "toolkit/rules/window_fit.h"
#include "toolkit/tcustom_form.h"
#include "toolkit/win32/fonts.h"

#include <windows.h>

#include <memory>
#include <optional>
#include <vector>

namespace rose {

class TButton;
class TEdit;
class TImage;
class TLabel;
class TWinControl;

class TForm : public TObject, public TCustomForm {
public:
    TForm();
    ~TForm() override;

    HWND Handle() const { return handle_; }
    // The form's own font, which controls without a font of their own use.
    HFONT formFont() const { return font_.get(); }
    std::optional<Rgb> Color() const { return color_; }
    // Repaints `rect` of the client area at the next paint.
    void invalidate(const RECT &rect);

    // What the form paints itself (labels and pictures), in layout order.
    const std::vector<TObject *> &paintedParts() const { return painted_; }
    // A key message (`stroke`, as read from it) going to `message.hwnd`, one
    // of the form's controls or the form: the form's share, and the control's
    // (TCustomForm::handleKey). True when the message must not be dispatched.
    bool keyMessage(const MSG &message, const KeyStroke &stroke);
    // Why a field of the form got the focus from `previous`: the cause of
    // the move the form is making, once.
    FocusCause takeFocusCause(HWND previous);
    void HandleNeeded() override {}
    void ShowAndActivate() override;

protected:
    void SetName(const std::string &name) override { name_ = name; }
    void SetCaption(const std::string &caption) override;
    void SetColor(Rgb color) override;
    void SetDesignedPlace(int left, int top, int clientWidth, int clientHeight) override;
    ILabel *NewLabel() override;
    IEdit *NewEdit() override;
    IButton *NewButton() override;
    IImage *NewImage() override;
    void SetTabOrder(const std::vector<IControl *> &controls) override;
    void HideWindow() override;
    bool CanTakeFocus(IControl *control, bool tabStopsOnly) const override;
    void GiveFocus(IControl *control, FocusCause cause) override;
    int ClientWidth() const override;
    int WidestClientWidth() const override;
    void SetClientWidth(int width) override;
    InSight Sighted(const Bounds &bounds) const override;
    void ScrollView(ScrollStep step) override;

private:
    // Shows and ranges the scroll bars the fit asks for (fitClient).
    void arrangeBars();
    // Shows the layout from (x, y) on, kept within what there is to see.
    void scrollTo(int x, int y);
    // Where a scroll bar's request moves `position` along `bar` (SB_VERT, SB_HORZ).
    int scrolledBy(int bar, WORD request, int position) const;
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paintClientArea();
    // The control of this form whose window is `window`, or nullptr.
    TWinControl *controlOf(HWND window) const;
    template <typename Control, typename List> Control *adopt(List &kind);
    void restoreFocus();
    void setFocusFor(HWND window, FocusCause cause);

    HWND handle_ = nullptr;
    std::string name_;
    FontHandle font_;
    std::optional<Rgb> color_;
    HBRUSH brush_ = nullptr;
    // Everything the form owns, in creation order; destroyed newest first.
    std::vector<std::unique_ptr<TObject>> components_;
    // What the form paints itself, in layout order.
    std::vector<TObject *> painted_;
    std::vector<TWinControl *> windowed_;
    HWND lastFocus_ = nullptr;
    // The layout's size, the client area's where nothing scrolls, and how
    // far the client area is scrolled from its top left.
    SIZE layout_{};
    ClientFit fit_;
    POINT scrolled_{};
    std::optional<FocusCause> focusCause_;
};

// The form whose window is `window` or holds it, if it is one of ours.
TForm *formOfWindow(HWND window);

// The free area of every monitor, the primary first.
std::vector<ScreenRect> screenAreas();

} // namespace rose
