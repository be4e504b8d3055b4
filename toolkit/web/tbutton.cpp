#include "toolkit/web/tbutton.h"

#include "toolkit/guarded.h"
#include "toolkit/rules/key_rule.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/fonts.h"
#include "toolkit/web/reading.h"

namespace rose {

TButton::TButton(int form) : Element(web::ElementKind::Button, form) {
    web::applyReading(id(), ControlKind::Button);
}

void TButton::SetCaption(const std::string &caption) {
    rose_dom_set_text(id(), caption.c_str());
}

void TButton::SetFont(const FontRequest &font) {
    // The button draws its caption in the page's button colour, as a native
    // button does: the font's colour is not taken.
    FontRequest face = font;
    face.color = {};
    web::applyFont(id(), face);
}

void TButton::Click() {
    if (onClick_)
        guarded([&] { onClick_(this); });
}

void TButton::focused() {
    rose_dom_set_default(id(), showsDefaultEmphasis(FocusedKind::Button) ? 1 : 0);
}

void TButton::blurred() {
    // A blur that the page handed over after the focus came back (from the
    // prompt, say) is over.
    if (rose_dom_focused() == id())
        return;
    rose_dom_set_default(id(), showsDefaultEmphasis(FocusedKind::Other) ? 1 : 0);
}

} // namespace rose
