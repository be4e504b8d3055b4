// One-line text field: an <input>. Its text is selected on entry by the
// selection rule (toolkit/key_rule.h); every paste and drop goes through the
// field's paste rule (dom.js asks rose_web_paste).
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/key_rule.h"
#include "toolkit/web/element.h"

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

    void focused(bool byPress) override;
    void blurred() override { selectOnRelease_ = false; }
    void released() override;

private:
    bool selectOnRelease_ = false;
};

} // namespace rose
