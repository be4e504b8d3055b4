// Which of the field's entries select its whole text, and when: one tracker
// per field, fed with the field's own events by its backend, which selects
// the text whenever a call answers true. A focus that comes by a click
// selects on the click's release, so that a drag can still select a part.
#pragma once

#include "toolkit/rules/key_rule.h"

namespace rose {

class EntrySelector {
public:
    // The main mouse button went down over the field.
    void pressed() { holding_ = true; }
    // It went up again, wherever it is: true when the text is to be selected now.
    [[nodiscard]] bool released();
    // The field got the focus; while the main button is held down over it the
    // focus is the click's, whatever the system named. True when the text is
    // to be selected now.
    [[nodiscard]] bool focusIn(FocusCause cause);
    // The field lost the focus: a selection still waiting for a release is off.
    void focusOut() { selectOnRelease_ = false; }

private:
    bool holding_ = false;
    bool selectOnRelease_ = false;
};

} // namespace rose
