/*
 * Measures a caption in its font, at construction and after each new caption or font, and passes
 * the size to the page element and the owning form.
 */
#include "toolkit/web/tlabel.h"

#include "toolkit/rules/form_rules.h"
#include "toolkit/tcustom_form.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/fonts.h"
#include "toolkit/web/reading.h"

namespace rose {

TLabel::TLabel(int form, TCustomForm &owner)
    : Element(web::ElementKind::Label, form), owner_(owner) {
    web::applyReading(id(), ControlKind::Label);
    autoSize();
}

void TLabel::SetBounds(const Bounds &bounds) {
    // The label has measured its own size.
    bounds_ = placedBounds(Sizing::Label, bounds, {bounds_.width, bounds_.height});
    setBounds(bounds_);
}

void TLabel::SetLiveRegion(bool live) {
    live_ = live;
    rose_dom_set_attribute(id(), "aria-live", live ? "polite" : nullptr);
}

void TLabel::SetCaption(const std::string &caption) {
    if (caption == caption_)
        return;
    caption_ = caption;
    rose_dom_set_text(id(), caption_.c_str());
    // Only a live label's change counts as told; an unchanged caption has returned above, which
    // leaves Announce to repeat it.
    if (live_)
        teller_.toldByChange();
    autoSize();
}

void TLabel::Announce() {
    if (teller_.mustTell() && live_)
        rose_dom_announce(id());
}

void TLabel::SetFont(const FontRequest &font) {
    font_ = font;
    web::applyFont(id(), font);
    autoSize();
}

// Holds until the next autoSize, which measures the full caption and replaces this width.
void TLabel::SetCutWidth(int width) {
    bounds_.width = width;
    rose_dom_set_cut(id(), width);
}

void TLabel::autoSize() {
    const TextExtent size =
        labelSize(caption_, [this](std::string_view text) { return web::textExtent(text, font_); });
    bounds_.width = size.width;
    bounds_.height = size.height;
    rose_dom_set_attribute(id(), "class", "rose-label");
    setBounds(bounds_);
    // The constructor gets here too, before the form has the label among its controls.
    owner_.labelResized(*this, bounds_);
}

} // namespace rose
