// One-line text field: an <input>. Its text is selected on entry by the
// entry tracker (toolkit/rules/entry_selector.h); the caret keys' steps and a
// drop's place are the field rules' (toolkit/rules/field_caret.h); every paste and
// drop goes through the field's paste rule (dom.js asks rose_web_paste).
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/entry_selector.h"
#include "toolkit/rules/key_rule.h"
#include "toolkit/web/element.h"

#include <cstddef>
#include <string>

namespace rose {

class TEdit : public web::Element, public IEdit {
public:
    explicit TEdit(int form);

    void SetName(const std::string &name) override { setName(name); }
    void SetBounds(const Bounds &bounds) override;
    std::string Text() const override;
    void SetText(const std::string &text) override;
    void SetAccessibleName(const std::string &name) override;

    // Why the field got the focus, as the form gives it.
    void takeFocus(FocusCause cause);
    // Carries out what the form left to the field of a key.
    void performKey(KeyAction action, bool shift);

    void focused() override;
    void blurred() override { entry_.focusOut(); }
    void pressed() override { entry_.pressed(); }
    void released() override;

    // Where a drop `x` pixels from the start of the text goes in.
    std::size_t dropPosition(int x) const;

private:
    // The field's text as the page holds it, in UTF-16 units.
    std::u16string units() const;
    void stepCaret(bool forward, bool extend);

    EntrySelector entry_;
};

} // namespace rose
