#include "toolkit/web/tform.h"

#include "toolkit/tscreen.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/reading.h"
#include "toolkit/web/tbutton.h"
#include "toolkit/web/tedit.h"
#include "toolkit/web/timage.h"
#include "toolkit/web/tlabel.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace rose {

TForm::TForm() : Element(web::ElementKind::Form, 0), TCustomForm(backendServices()) {
    web::applyReading(id(), ControlKind::Form);
    TScreen::instance().addForm(this);
}

TForm::~TForm() {
    TScreen::instance().removeForm(this);
}

void TForm::ShowAndActivate() {
    fitViewport();
    shown_ = true;
    rose_dom_show(id(), 1);
    windowShown();
}

void TForm::HideWindow() {
    shown_ = false;
    rose_dom_show(id(), 0);
}

void TForm::SetCaption(const std::string &caption) {
    // The page's title is the window's caption.
    rose_dom_set_title(caption.c_str());
}

void TForm::SetColor(Rgb color) {
    rose_dom_set_color(id(), color.red, color.green, color.blue);
}

void TForm::SetDesignedPlace(int, int, int clientWidth, int clientHeight) {
    // A page has no screen places: the form stands where the page puts it.
    clientWidth_ = clientWidth;
    clientHeight_ = clientHeight;
    designedWidth_ = clientWidth;
    rose_dom_set_bounds(id(), 0, 0, clientWidth, clientHeight);
}

int TForm::WidestClientWidth() const {
    int width = 0;
    int height = 0;
    rose_dom_viewport(&width, &height);
    // A viewport narrower than the design shows the form scaled down to its
    // width: the designed width is there to be had.
    return std::max(width, designedWidth_);
}

void TForm::SetClientWidth(int width) {
    clientWidth_ = width;
    rose_dom_set_width(id(), width);
    fitViewport();
}

void TForm::fitViewport() {
    int width = 0;
    int height = 0;
    rose_dom_viewport(&width, &height);
    if (const double scale = pageScale(clientWidth_, width); scale != scale_) {
        scale_ = scale;
        rose_dom_set_scale(id(), scale);
    }
}

TCustomForm::InSight TForm::Sighted(const Bounds &bounds) const {
    // In the viewport's pixels: the form's client area is drawn scaled there.
    int width = 0;
    int height = 0;
    rose_dom_viewport(&width, &height);
    int left = 0;
    int top = 0;
    int formWidth = 0;
    int formHeight = 0;
    rose_dom_rect(id(), &left, &top, &formWidth, &formHeight);
    const auto at = [&](int origin, int offset) {
        return origin + static_cast<int>(std::floor(offset * scale_));
    };
    const auto past = [&](int origin, int offset) {
        return origin + static_cast<int>(std::ceil(offset * scale_));
    };
    const int targetLeft = at(left, bounds.left);
    const int targetTop = at(top, bounds.top);
    return {{0, 0, width, height},
            {targetLeft, targetTop, past(left, bounds.left + bounds.width) - targetLeft,
             past(top, bounds.top + bounds.height) - targetTop}};
}

void TForm::ScrollView(ScrollStep step) {
    rose_dom_scroll_by(step.across, step.down);
}

template <typename Control> Control *TForm::adopt(std::unique_ptr<Control> control) {
    Control *made = control.get();
    controls_.push_back(std::move(control));
    return made;
}

ILabel *TForm::NewLabel() {
    return adopt(std::make_unique<TLabel>(id(), *this));
}

IEdit *TForm::NewEdit() {
    return adopt(std::make_unique<TEdit>(id()));
}

IButton *TForm::NewButton() {
    return adopt(std::make_unique<TButton>(id()));
}

IImage *TForm::NewImage() {
    return adopt(std::make_unique<TImage>(id()));
}

void TForm::SetTabOrder(const std::vector<IControl *> &controls) {
    // The form moves the focus itself (handleKey); the page's own order is
    // the same, for what reaches the controls without the form.
    int index = 1;
    for (IControl *control : controls) {
        if (auto *element = dynamic_cast<web::Element *>(control)) {
            rose_dom_set_attribute(element->id(), "tabindex", std::to_string(index++).c_str());
        }
    }
}

bool TForm::CanTakeFocus(IControl *control, bool) const {
    // Every field and button of ours is a tab stop.
    const auto *element = dynamic_cast<const web::Element *>(control);
    return element && shown_ && rose_dom_enabled(id()) &&
           (dynamic_cast<const TEdit *>(control) || dynamic_cast<const TButton *>(control));
}

void TForm::GiveFocus(IControl *control, FocusCause cause) {
    auto *element = dynamic_cast<web::Element *>(control);
    if (!element)
        return;
    rose_dom_focus(element->id());
    if (auto *edit = dynamic_cast<TEdit *>(control))
        edit->takeFocus(cause);
    else
        element->focused();
}

void TForm::keyFromPage(web::Element *control, KeyStroke stroke) {
    const KeyAction left = handleKey(dynamic_cast<IControl *>(control), stroke);
    if (auto *edit = dynamic_cast<TEdit *>(control))
        edit->performKey(left, stroke.shift);
}

} // namespace rose
