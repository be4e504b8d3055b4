// The native top-level window of a form. Reading the layout record is
// TCustomForm's; this supplies the window, paints its client area, the labels
// and the picture in layout order, makes the native controls and moves the
// focus among them.
#pragma once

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

    // The control of this form that has the keyboard focus, or nullptr.
    TWinControl *FocusedControl() const;
    // Moves the focus forward or backward from the focused control, wrapping;
    // through the tab stops only, or through every focusable control.
    void SelectNext(bool forward, bool tabStopsOnly);
    // A key going to `target` that the form handles itself as navigation or
    // activation (Tab, arrows, Enter on a button); true when it did.
    bool DialogKey(HWND target, WPARAM key);

    void HandleNeeded() override {}
    void ShowAndActivate() override;

protected:
    std::optional<std::string> storedResource(const std::string &folder,
                                              const std::string &name) const override;
    bool faceInstalled(const std::string &family) const override;
    int textWidth(const std::string &text, const FontRequest &font) const override;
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
    bool CanTakeFocus(IControl *control) const override;
    void GiveFocus(IControl *control) override;

private:
    static LRESULT CALLBACK windowProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam);
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam);
    void paintClientArea();
    template <typename Control, typename List> Control *adopt(List &kind);
    void restoreFocus();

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
    std::vector<TWinControl *> tabOrder_;
    HWND lastFocus_ = nullptr;
};

// The form whose window is `window` or holds it, if it is one of ours.
TForm *formOfWindow(HWND window);

} // namespace rose
