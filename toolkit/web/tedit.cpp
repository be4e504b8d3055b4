#include "toolkit/web/tedit.h"

#include "toolkit/field_policy.h"
#include "toolkit/form_rules.h"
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
    switch (entrySelection(cause)) {
    case EntrySelection::AllOnRelease:
        selectOnRelease_ = true;
        break;
    case EntrySelection::All:
        rose_dom_select_all(id());
        break;
    case EntrySelection::Keep:
        break;
    }
}

void TEdit::focused(bool byPress) {
    takeFocus(byPress ? FocusCause::Click : FocusCause::Return);
}

void TEdit::released() {
    if (std::exchange(selectOnRelease_, false))
        rose_dom_select_all(id());
}

void TEdit::performKey(KeyAction action, bool shift) {
    switch (action) {
    case KeyAction::CaretBackward:
    case KeyAction::CaretForward:
        rose_dom_move_caret(id(), action == KeyAction::CaretForward, shift);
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
