#include "toolkit/web/tedit.h"

#include "toolkit/rules/field_caret.h"
#include "toolkit/rules/field_policy.h"
#include "toolkit/rules/form_rules.h"
#include "toolkit/web/dom.h"
#include "toolkit/web/fonts.h"
#include "toolkit/web/reading.h"

#include <emscripten.h>

#include <optional>
#include <string>

namespace rose {
namespace {

// The field's font is the page's: its height follows it.
int autoHeight() {
    return fieldHeight(
        [](std::string_view text) { return web::lineExtent(text, web::pageFont()); });
}

} // namespace

TEdit::TEdit(int form) : Element(web::ElementKind::Edit, form) {
    web::applyReading(id(), ControlKind::Field);
    web::applyFont(id(), web::pageFont());
}

void TEdit::SetBounds(const Bounds &bounds) {
    setBounds(placedBounds(Sizing::Field, bounds, {0, autoHeight()}));
}

std::string TEdit::Text() const {
    std::string text(256, '\0');
    const int length = rose_dom_get_text(id(), text.data(), int(text.size()));
    if (std::size_t(length) >= text.size()) {
        text.resize(std::size_t(length) + 1);
        rose_dom_get_text(id(), text.data(), int(text.size()));
    }
    text.resize(std::size_t(length));
    return text;
}

void TEdit::SetText(const std::string &text) {
    rose_dom_set_text(id(), text.c_str());
}

void TEdit::SetAccessibleName(const std::string &name) {
    rose_dom_set_attribute(id(), "aria-label", name.c_str());
}

void TEdit::takeFocus(FocusCause cause) {
    if (entry_.focusIn(cause))
        rose_dom_select_all(id());
}

void TEdit::focused() {
    // A focus the page hands over is the user's: a click's, which the
    // tracker knows by the press before it, or a return to the page.
    takeFocus(FocusCause::Return);
}

void TEdit::released() {
    if (entry_.released())
        rose_dom_select_all(id());
}

std::u16string TEdit::units() const {
    const int length = rose_dom_get_text16(id(), nullptr, 0);
    std::u16string text(std::size_t(length) + 1, u'\0');
    rose_dom_get_text16(id(), text.data(), int(text.size()));
    text.resize(std::size_t(length));
    return text;
}

void TEdit::stepCaret(bool forward, bool extend) {
    int anchor = 0;
    int caret = 0;
    rose_dom_get_selection(id(), &anchor, &caret);
    const FieldSelection after =
        caretStep(units(), {std::size_t(anchor), std::size_t(caret)}, forward, extend);
    rose_dom_set_selection(id(), int(after.anchor), int(after.caret));
}

std::size_t TEdit::dropPosition(int x) const {
    return rose::dropPosition(units(), x, [this](std::u16string_view text) {
        return rose_dom_field_width(id(), text.data(), int(text.size()));
    });
}

void TEdit::performKey(KeyAction action, bool shift) {
    switch (action) {
    case KeyAction::CaretBackward:
    case KeyAction::CaretForward:
        stepCaret(action == KeyAction::CaretForward, shift);
        break;
    case KeyAction::SelectAll:
        rose_dom_select_all(id());
        break;
    default:
        break;
    }
}

} // namespace rose

// The paste rule, asked by the page for each paste and drop: the UTF-16 text
// that goes in, or null when the paste is refused whole. The answer stays
// until the next call.
extern "C" EMSCRIPTEN_KEEPALIVE const char16_t *rose_web_paste(const char16_t *text, int length,
                                                               int kept) {
    static std::u16string accepted;
    const std::optional<std::u16string> taken =
        rose::acceptedPaste(std::u16string_view(text, std::size_t(length)), std::size_t(kept));
    if (!taken)
        return nullptr;
    accepted = *taken;
    return accepted.c_str();
}

// Where a drop `x` pixels from the start of the field `element`'s text goes
// in, asked by the page for a drop that the paste rule changed (and that the
// page therefore inserts itself).
extern "C" EMSCRIPTEN_KEEPALIVE int rose_web_drop_position(int element, int x) {
    const auto *edit = dynamic_cast<const rose::TEdit *>(rose::web::Element::find(element));
    return edit ? int(edit->dropPosition(x)) : 0;
}
