// The native one-line text field. Its text is selected on entry by the entry
// tracker (toolkit/rules/entry_selector.h) and by the keys the form leaves to it.
// The selection shows only while it has the focus (the native field's own way).
#pragma once

#include "toolkit/component_interfaces.h"
#include "toolkit/rules/entry_selector.h"
#include "toolkit/win32/twincontrol.h"

namespace rose {

class TForm;

class TEdit : public TWinControl, public IEdit {
public:
    explicit TEdit(TForm &form);

    // The height follows the font (fieldHeight).
    int autoHeight() const;
    bool performKey(KeyAction action, const MSG &message) override;

    void SetName(const std::string &name) override { name_ = name; }
    void SetBounds(const Bounds &bounds) override;
    std::string Text() const override;
    void SetText(const std::string &text) override;
    // Given to screen readers as the control's name: the field answers
    // WM_GETOBJECT with its standard accessible object, so named.
    void SetAccessibleName(const std::string &name) override;
    void SelectAll();

protected:
    LRESULT onMessage(UINT message, WPARAM wParam, LPARAM lParam) override;

private:
    // The messages by which the field is entered or left, for the selection
    // rule; each goes on to the native field.
    LRESULT enteringMessage(UINT message, WPARAM wParam, LPARAM lParam);
    // Pastes the clipboard's text by the field's paste rule, or beeps.
    void paste();
    TForm &form_;
    std::string name_;
    std::wstring accessibleName_;
    EntrySelector entry_;
};

} // namespace rose
