// The page element of a form. Reading the layout record is TCustomForm's;
// this supplies the element, paints the client area and makes the controls.
#pragma once

#include "toolkit/tcustom_form.h"
#include "toolkit/web/element.h"

#include <memory>
#include <vector>

namespace rose {

class TForm : public web::Element, public TObject, public TCustomForm {
public:
    TForm();
    ~TForm() override;

    void HandleNeeded() override {}
    void ShowAndActivate() override;

    bool shown() const { return shown_; }
    // A key the page handed over, going to `control` (or none).
    void keyFromPage(web::Element *control, KeyStroke stroke);

protected:
    void SetName(const std::string &name) override { setName(name); }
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
    int ClientWidth() const override { return clientWidth_; }
    int WidestClientWidth() const override;
    void SetClientWidth(int width) override;
    InSight Sighted(const Bounds &bounds) const override;
    void ScrollView(ScrollStep step) override;
    void resized() override { fitViewport(); }

private:
    // Scales the form to the viewport's width (pageScale).
    void fitViewport();

    template <typename Control> Control *adopt(std::unique_ptr<Control> control);
    std::vector<std::unique_ptr<web::Element>> controls_;
    int clientWidth_ = 0;
    int clientHeight_ = 0;
    int designedWidth_ = 0;
    double scale_ = 1.0;
    bool shown_ = false;
};

} // namespace rose
